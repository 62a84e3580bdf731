#pragma once

#include <chrono>
#include <memory>
#include <stop_token>

namespace Scrivano {

// The time the handlers see: the wall clock in programs, a clock that tests set.
class Clock
{
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;
    virtual TimePoint now() const = 0;
    // Returns true once now() has reached `deadline`, false when `stop` was requested first.
    virtual bool sleepUntil(TimePoint deadline, std::stop_token stop) const = 0;

    static std::shared_ptr<const Clock> system();
};

} // namespace Scrivano
