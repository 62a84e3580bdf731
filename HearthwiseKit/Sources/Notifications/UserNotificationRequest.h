#pragma once

#include "Notifications/UserNotificationContent.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// A notification to deliver at a moment. A request with the identifier of one already
// pending replaces it.
struct UserNotificationRequest
{
    QString identifier;
    UserNotificationContent content;
    QDateTime triggerDate;

    QJsonObject toJson() const;
    [[nodiscard]] static std::optional<UserNotificationRequest> fromJson(const QJsonObject &object);

    friend bool operator==(const UserNotificationRequest &, const UserNotificationRequest &) = default;
};
