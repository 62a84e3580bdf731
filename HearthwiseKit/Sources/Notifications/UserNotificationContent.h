#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <optional>

// What a notification says, and the user info handed back to the app when it is
// tapped (text values: identifiers as UUID text, numbers as decimal text).
struct UserNotificationContent
{
    QString title;
    QString subtitle;
    QString body;
    bool playsSound = true;
    QVariantMap userInfo;

    QJsonObject toJson() const;
    [[nodiscard]] static std::optional<UserNotificationContent> fromJson(const QJsonObject &object);

    friend bool operator==(const UserNotificationContent &, const UserNotificationContent &) = default;
};
