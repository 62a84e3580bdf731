/*
 * Keeps observers by token and passes each posted notification to those whose name and sender
 * match. post() copies the matches under the mutex, then runs them unlocked, directly or through
 * the event loop of the context object's thread.
 */
#include "NotificationCenter.h"

#include <QThread>

#include <vector>

NotificationCenter &NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

NotificationCenter::Token NotificationCenter::addObserver(const QString &name, const void *object, QObject *queue,
                                                          Block block)
{
    QMutexLocker lock(&m_mutex);
    // Tokens only count up, and the map is ordered by them, so observers are visited in the order
    // they were added.
    const Token token = m_nextToken++;
    m_observers.emplace(token, Observer{name, object, queue != nullptr, queue, std::move(block)});
    return token;
}

void NotificationCenter::removeObserver(Token token)
{
    QMutexLocker lock(&m_mutex);
    m_observers.erase(token);
}

void NotificationCenter::post(const Notification &notification)
{
    std::vector<Observer> matching;
    {
        QMutexLocker lock(&m_mutex);
        for (const auto &[token, observer] : m_observers) {
            if (observer.name == notification.name && (!observer.object || observer.object == notification.object))
                matching.push_back(observer);
        }
    }
    // Blocks run outside the lock, so one may add or remove observers.
    for (const Observer &observer : matching) {
        // The pointer is null both without a context object and after one was destroyed; hasQueue
        // tells these apart, and the second case is skipped.
        if (!observer.hasQueue) {
            observer.block(notification);
        } else if (QObject *queue = observer.queue.data()) {
            if (queue->thread() == QThread::currentThread())
                observer.block(notification);
            else
                QMetaObject::invokeMethod(queue, [block = observer.block, notification] { block(notification); },
                                          Qt::QueuedConnection);
        }
    }
}
