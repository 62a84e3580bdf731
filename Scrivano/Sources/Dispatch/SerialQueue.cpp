#include "Dispatch/SerialQueue.h"

#include <cstdlib>
#include <set>

namespace Scrivano {

namespace {

constexpr std::chrono::milliseconds coalescing(2);

// Queues still alive at exit (loggers held for the life of the process are never
// destroyed) are drained by an exit handler, so their last lines reach the disk.
struct LiveQueues
{
    std::mutex mutex;
    std::set<SerialQueueWorker *> queues;
};

LiveQueues &liveQueues()
{
    static LiveQueues *registry = [] {
        auto *created = new LiveQueues;
        std::atexit([] { SerialQueueWorker::drainAll(); });
        return created;
    }();
    return *registry;
}

} // namespace

SerialQueueWorker::SerialQueueWorker(std::string label)
    : m_label(std::move(label))
{
}

SerialQueueWorker::~SerialQueueWorker() = default;

void SerialQueueWorker::start()
{
    m_thread = std::thread([this] { run(); });
    LiveQueues &live = liveQueues();
    std::lock_guard lock(live.mutex);
    live.queues.insert(this);
}

void SerialQueueWorker::stop()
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

void SerialQueueWorker::drain()
{
    std::unique_lock lock(m_mutex);
    ++m_drainers;
    m_wake.notify_one();
    m_idle.wait(lock, [this] { return !m_busy && !hasQueued(); });
    --m_drainers;
}

void SerialQueueWorker::drainAll()
{
    LiveQueues &live = liveQueues();
    std::lock_guard lock(live.mutex);
    for (SerialQueueWorker *queue : live.queues)
        queue->drain();
}

void SerialQueueWorker::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (!takeBatch()) {
            m_busy = false;
            m_idle.notify_all();
            if (m_stopping)
                return;
            m_waiting = true;
            m_wake.wait(lock);
            m_waiting = false;
            continue;
        }
        m_busy = true;
        lock.unlock();
        runBatch();
        lock.lock();
        // Let the next items gather for a moment: a caller logging a burst then pays
        // for neither a wake-up nor a lock shared with a busy worker on every line.
        m_wake.wait_for(lock, coalescing, [this] { return m_stopping || m_drainers > 0; });
    }
}

} // namespace Scrivano
