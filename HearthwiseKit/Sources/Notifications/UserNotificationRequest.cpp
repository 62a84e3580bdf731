/*
 * Stores a request as a JSON object, with the trigger moment as a number of seconds, and reads it
 * back only when identifier, content and date are all usable.
 */
#include "UserNotificationRequest.h"

#include "Coding/ReferenceDate.h"

#include <QtNumeric>

QJsonObject UserNotificationRequest::toJson() const
{
    return {
        {QStringLiteral("identifier"), identifier},
        {QStringLiteral("content"), content.toJson()},
        {QStringLiteral("triggerDate"), ReferenceDate::toSeconds(triggerDate)},
    };
}

std::optional<UserNotificationRequest> UserNotificationRequest::fromJson(const QJsonObject &object)
{
    const QJsonValue identifier = object.value(QStringLiteral("identifier"));
    const auto content = UserNotificationContent::fromJson(object.value(QStringLiteral("content")).toObject());
    // NaN marks a missing or non-numeric date; a default of 0 could not be told from a stored 0.
    const auto triggerDate =
        ReferenceDate::fromSeconds(object.value(QStringLiteral("triggerDate")).toDouble(qQNaN()));
    if (!identifier.isString() || identifier.toString().isEmpty() || !content || !triggerDate)
        return std::nullopt;
    return UserNotificationRequest{identifier.toString(), *content, *triggerDate};
}
