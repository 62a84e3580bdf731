#pragma once

#include <thread>

namespace Widgets {

// Builds the font database and finds the fonts of plain text on a thread of its own,
// from construction on, so that a program which draws text soon after starting spends
// that time meanwhile instead of at its first text (fontconfig reads its whole
// configuration and font caches then). The database is shared by every thread; the
// fonts are the same as without it. Waits for the thread when destroyed.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

private:
    std::thread m_thread;
};

} // namespace Widgets
