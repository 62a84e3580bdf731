#include "Dispatch/SerialQueue.h"

#include <cstdlib>
#include <set>

namespace Scrivano {

namespace {

// Queues still alive at exit (loggers held for the life of the process are never
// destroyed) are drained by an exit handler, so their last lines reach the disk.
struct LiveQueues
{
    std::mutex mutex;
    std::set<SerialQueue *> queues;
};

LiveQueues &liveQueues()
{
    static LiveQueues *registry = [] {
        auto *created = new LiveQueues;
        std::atexit([] {
            LiveQueues &live = liveQueues();
            std::lock_guard lock(live.mutex);
            for (SerialQueue *queue : live.queues)
                queue->drain();
        });
        return created;
    }();
    return *registry;
}

} // namespace

SerialQueue::SerialQueue(std::string label)
    : m_label(std::move(label))
{
    LiveQueues &live = liveQueues();
    {
        std::lock_guard lock(live.mutex);
        live.queues.insert(this);
    }
    m_thread = std::thread([this] { run(); });
}

SerialQueue::~SerialQueue()
{
    {
        LiveQueues &live = liveQueues();
        std::lock_guard lock(live.mutex);
        live.queues.erase(this);
    }
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SerialQueue::async(std::function<void()> block)
{
    bool wake = false;
    {
        std::lock_guard lock(m_mutex);
        m_blocks.push_back(std::move(block));
        wake = m_waiting;
    }
    // Only a sleeping worker needs the (costly) wake-up; a busy one finds the block.
    if (wake)
        m_wake.notify_one();
}

void SerialQueue::drain()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_blocks.empty() && !m_busy; });
}

void SerialQueue::run()
{
    std::deque<std::function<void()>> batch;
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_blocks.empty()) {
            m_busy = false;
            m_idle.notify_all();
            if (m_stopping)
                return;
            m_waiting = true;
            m_wake.wait(lock, [this] { return !m_blocks.empty() || m_stopping; });
            m_waiting = false;
            continue;
        }
        m_busy = true;
        batch.swap(m_blocks);
        lock.unlock();
        for (auto &block : batch)
            block();
        batch.clear();
        lock.lock();
    }
}

} // namespace Scrivano
