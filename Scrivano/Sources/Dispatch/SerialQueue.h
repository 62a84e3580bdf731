#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Scrivano {

// Runs blocks one at a time, in the order they were queued, on a thread of its own.
// Queuing never waits for a block to run. On destruction, and at process exit for
// queues still alive, the blocks already queued run before the queue stops, so no
// queued line is lost when a program ends.
class SerialQueue
{
public:
    explicit SerialQueue(std::string label);
    ~SerialQueue();

    SerialQueue(const SerialQueue &) = delete;
    SerialQueue &operator=(const SerialQueue &) = delete;

    const std::string &label() const { return m_label; }

    void async(std::function<void()> block);
    // Waits until every block queued before the call has run.
    void drain();

private:
    void run();

    std::string m_label;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_blocks;
    bool m_waiting = false;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace Scrivano
