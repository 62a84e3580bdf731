/*
 * Converts a notification's content to a JSON object and back, using the same five keys both ways.
 * Reading is all or nothing, so a caller gets complete content or none.
 */
#include "UserNotificationContent.h"

QJsonObject UserNotificationContent::toJson() const
{
    return {
        {QStringLiteral("title"), title},
        {QStringLiteral("subtitle"), subtitle},
        {QStringLiteral("body"), body},
        {QStringLiteral("playsSound"), playsSound},
        {QStringLiteral("userInfo"), QJsonObject::fromVariantMap(userInfo)},
    };
}

std::optional<UserNotificationContent> UserNotificationContent::fromJson(const QJsonObject &object)
{
    const QJsonValue title = object.value(QStringLiteral("title"));
    const QJsonValue subtitle = object.value(QStringLiteral("subtitle"));
    const QJsonValue body = object.value(QStringLiteral("body"));
    const QJsonValue playsSound = object.value(QStringLiteral("playsSound"));
    const QJsonValue userInfo = object.value(QStringLiteral("userInfo"));
    // A missing key fails its type check like a wrong type does: an empty subtitle is accepted, an
    // absent one is not, and "true" as a string does not pass for playsSound.
    if (!title.isString() || !subtitle.isString() || !body.isString() || !playsSound.isBool()
        || !userInfo.isObject())
        return std::nullopt;
    return UserNotificationContent{title.toString(), subtitle.toString(), body.toString(),
                                   playsSound.toBool(), userInfo.toObject().toVariantMap()};
}
