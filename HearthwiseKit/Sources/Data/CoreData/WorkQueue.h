#pragma once

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// A serial queue of work on one thread of its own, run in the order it was added.
// The queue never waits for the main thread, and the main thread never waits for the
// queue while it runs (sync() refuses to be called there), so the two cannot deadlock.
class WorkQueue
{
public:
    // `background` is for work that nobody waits for (the search index): its thread runs
    // at the lowest scheduling priority, taking only what the rest of the program leaves,
    // so that it never slows the start or the screens.
    enum class Priority { normal, background };

    explicit WorkQueue(QString label, Priority priority = Priority::normal);
    // Runs what is already queued, then stops the thread.
    ~WorkQueue();
    WorkQueue(const WorkQueue &) = delete;
    WorkQueue &operator=(const WorkQueue &) = delete;

    const QString &label() const { return m_label; }

    void async(std::function<void()> work);
    // Runs `work` on the queue and waits for it; inline when already on the queue.
    // Not to be called on the main thread.
    void sync(const std::function<void()> &work);
    bool isCurrent() const;

private:
    void run();

    QString m_label;
    Priority m_priority;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_work;
    bool m_stopping = false;
    std::thread m_thread;
};
