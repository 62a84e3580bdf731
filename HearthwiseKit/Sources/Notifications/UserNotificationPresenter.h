#pragma once

#include "Notifications/UserNotification.h"

#include <QObject>
#include <QString>

// Where delivered notifications are shown: the desktop's notification service, or a
// fake in tests.
class UserNotificationPresenter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether notifications can be shown at all (a notification service answers).
    virtual bool isAvailable() const = 0;
    virtual void present(const UserNotification &notification, bool withSound) = 0;
    virtual void dismiss(const QString &identifier) = 0;

signals:
    // The user clicked or tapped the notification.
    void activated(const QString &identifier);
    // The notification went away (the user closed it, or it expired).
    void dismissed(const QString &identifier);
};
