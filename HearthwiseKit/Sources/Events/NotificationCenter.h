#pragma once

#include "Events/Notification.h"

#include <QMutex>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>

// Notifications by name within one process: any code posts, any code observes, from
// any thread. An observer names the notification, optionally one sender, and
// optionally a context object whose thread runs its block (without one the block runs
// on the posting thread, at once).
class NotificationCenter
{
public:
    using Token = quint64;
    using Block = std::function<void(const Notification &)>;

    static NotificationCenter &defaultCenter();

    Token addObserver(const QString &name, const void *object, QObject *queue, Block block);
    void removeObserver(Token token);
    void post(const Notification &notification);

private:
    struct Observer
    {
        QString name;
        const void *object;
        bool hasQueue;
        QPointer<QObject> queue;
        Block block;
    };

    QMutex m_mutex;
    Token m_nextToken = 1;
    std::map<Token, Observer> m_observers;
};
