#pragma once

#include "Events/NotificationCenter.h"

#include <optional>

// Keeps one observation of the default notification centre alive: it ends on
// deactivate() or when the observer is destroyed.
class NotificationObserver
{
public:
    NotificationObserver(const QString &notificationName, const void *object, QObject *queue,
                         NotificationCenter::Block block);
    ~NotificationObserver();
    NotificationObserver(const NotificationObserver &) = delete;
    NotificationObserver &operator=(const NotificationObserver &) = delete;

    void deactivate();
    bool isActive() const { return m_token.has_value(); }

private:
    std::optional<NotificationCenter::Token> m_token;
};
