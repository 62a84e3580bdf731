#include "Dispatch/Clock.h"

#include <condition_variable>
#include <mutex>

namespace Scrivano {

namespace {

class SystemClock final : public Clock
{
public:
    TimePoint now() const override { return std::chrono::system_clock::now(); }

    bool sleepUntil(TimePoint deadline, std::stop_token stop) const override
    {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        // Waiting on the wall clock keeps a deadline such as midnight right when the
        // clock is set or the machine sleeps.
        while (!stop.stop_requested() && now() < deadline)
            wake.wait_until(lock, stop, deadline, [] { return false; });
        return !stop.stop_requested();
    }
};

} // namespace

std::shared_ptr<const Clock> Clock::system()
{
    static const auto clock = std::make_shared<const SystemClock>();
    return clock;
}

} // namespace Scrivano
