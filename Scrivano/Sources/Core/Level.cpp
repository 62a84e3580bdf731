#include "Core/Level.h"

namespace Scrivano {

std::string_view levelLabel(Level level)
{
    // The debug symbol carries no variation selector on purpose: the files have always
    // been written that way and readers grep for it.
    switch (level) {
    case Level::trace: return "\U0001F50D Trace";
    case Level::debug: return "\U0001F6E0 Debug";
    case Level::info: return "\u2139\uFE0F Info";
    case Level::notice: return "\U0001F514 Notice";
    case Level::warning: return "\u26A0\uFE0F Warning";
    case Level::error: return "\u203C\uFE0F Error";
    case Level::critical: return "\U0001F6A8 Critical";
    }
    return "";
}

} // namespace Scrivano
