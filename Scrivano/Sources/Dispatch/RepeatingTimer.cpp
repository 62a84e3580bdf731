/*
 * Runs the callback in a loop on a jthread, whose destructor requests the stop that makes
 * sleepUntil() return false, then joins.
 */
#include "Dispatch/RepeatingTimer.h"

namespace Scrivano {

RepeatingTimer::RepeatingTimer(std::shared_ptr<const Clock> clock, Clock::TimePoint first,
                               std::chrono::seconds period, std::function<void()> fire)
    : m_thread([clock = std::move(clock), first, period, fire = std::move(fire)](std::stop_token stop) {
          // Stepping from the planned time, not from now(), keeps a slow callback from shifting
          // later firings.
          for (Clock::TimePoint next = first; clock->sleepUntil(next, stop); next += period)
              fire();
      })
{
}

} // namespace Scrivano
