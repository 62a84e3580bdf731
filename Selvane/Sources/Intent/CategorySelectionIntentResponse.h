#pragma once

#include "CategorySelectionIntentResponseCode.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// The answer to handling or confirming a category selection: its code and, when the
// app should continue the work, the activity to continue. The handler leaves both
// steps to the caller's defaults, which answer with a new response (code 0).
struct CategorySelectionIntentResponse
{
    struct UserActivity
    {
        QString activityType;
        QJsonObject userInfo;
        bool operator==(const UserActivity &other) const = default;
    };

    CategorySelectionIntentResponseCode code = CategorySelectionIntentResponseCode::unspecified;
    std::optional<UserActivity> userActivity;

    CategorySelectionIntentResponse() = default;
    CategorySelectionIntentResponse(CategorySelectionIntentResponseCode code, std::optional<UserActivity> userActivity)
        : code(code), userActivity(std::move(userActivity))
    {
    }
    bool operator==(const CategorySelectionIntentResponse &other) const = default;

    // {"code":0,"codeName":"unspecified","userActivity":null}, or with
    // {"activityType":...,"userInfo":{...}} as the activity.
    QByteArray json() const;
};
