#pragma once

#include <Dispatch/Clock.h>

#include <condition_variable>
#include <mutex>

// A clock that stands still until the test moves it; timers waiting on it fire when it
// passes their deadline.
class ManualClock final : public Scrivano::Clock
{
public:
    explicit ManualClock(std::time_t start) : m_now(std::chrono::system_clock::from_time_t(start)) {}

    TimePoint now() const override
    {
        std::lock_guard lock(m_mutex);
        return m_now;
    }

    bool sleepUntil(TimePoint deadline, std::stop_token stop) const override
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait(lock, stop, [&] { return m_now >= deadline; });
    }

    void set(std::time_t when)
    {
        {
            std::lock_guard lock(m_mutex);
            m_now = std::chrono::system_clock::from_time_t(when);
        }
        m_changed.notify_all();
    }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable_any m_changed;
    TimePoint m_now;
};
