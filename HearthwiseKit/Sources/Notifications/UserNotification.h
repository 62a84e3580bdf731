#pragma once

#include "Notifications/UserNotificationRequest.h"

#include <QDateTime>

// A notification as it was delivered: its request and when it was shown.
struct UserNotification
{
    UserNotificationRequest request;
    QDateTime date;
};
