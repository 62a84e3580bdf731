#pragma once

#include "Notifications/UserNotification.h"

#include <QString>

// The user's answer to a delivered notification; tapping it (the desktop's "default"
// action) is the only answer there is.
struct UserNotificationResponse
{
    static inline const QString defaultActionIdentifier = QStringLiteral("default");

    UserNotification notification;
    QString actionIdentifier = defaultActionIdentifier;
};
