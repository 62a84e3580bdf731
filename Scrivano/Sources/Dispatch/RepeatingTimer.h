#pragma once

#include "Dispatch/Clock.h"

#include <functional>
#include <memory>
#include <thread>

namespace Scrivano {

// Calls `fire` at `first` and then every `period` after it, on a thread of its own,
// until destroyed. The period is fixed: firings do not follow later clock changes.
class RepeatingTimer
{
public:
    RepeatingTimer(std::shared_ptr<const Clock> clock, Clock::TimePoint first, std::chrono::seconds period,
                   std::function<void()> fire);
    // Stops the timer; a firing under way finishes first.
    ~RepeatingTimer() = default;

    RepeatingTimer(const RepeatingTimer &) = delete;
    RepeatingTimer &operator=(const RepeatingTimer &) = delete;

private:
    std::jthread m_thread;
};

} // namespace Scrivano
