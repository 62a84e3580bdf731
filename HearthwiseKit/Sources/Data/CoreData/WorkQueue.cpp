/*
 * Runs queued functions one at a time on a thread the object owns. Callers append under the mutex
 * and wake the thread, which takes the oldest item and runs it with the mutex released, so running
 * work can queue more.
 */
#include "WorkQueue.h"

#include <QCoreApplication>
#include <QThread>

#include <future>

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

// The thread is the class's last member, so the label, mutex and queue exist before run() uses
// them.
WorkQueue::WorkQueue(QString label, Priority priority)
    : m_label(std::move(label))
    , m_priority(priority)
    , m_thread([this] { run(); })
{
}

WorkQueue::~WorkQueue()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void WorkQueue::async(std::function<void()> work)
{
    {
        std::lock_guard lock(m_mutex);
        m_work.push_back(std::move(work));
    }
    m_wake.notify_one();
}

void WorkQueue::sync(const std::function<void()> &work)
{
    // Queued from the queue's own thread, the item would wait behind the very caller waiting for
    // it.
    if (isCurrent()) {
        work();
        return;
    }
    Q_ASSERT_X(!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread(),
        "WorkQueue::sync", "the main thread must not wait for the work queue");
    std::promise<void> done;
    async([&] {
        work();
        done.set_value();
    });
    done.get_future().wait();
}

bool WorkQueue::isCurrent() const
{
    return std::this_thread::get_id() == m_thread.get_id();
}

void WorkQueue::run()
{
    // Thread names are cut to 15 bytes by the kernel.
    pthread_setname_np(pthread_self(), m_label.left(15).toUtf8().constData());
    // On Linux a thread's nice value is its own; a queue that cannot lower it runs as is.
    if (m_priority == Priority::background)
        static_cast<void>(setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19));
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_work.empty(); });
            // The stop flag ends the loop only once the queue is empty: with two items left, both
            // still run.
            if (m_work.empty())
                return;
            work = std::move(m_work.front());
            m_work.pop_front();
        }
        work();
    }
}
