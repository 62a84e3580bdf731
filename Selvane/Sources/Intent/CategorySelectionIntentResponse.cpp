/*
 * Prints a response as compact JSON, giving its code both as a number and as a name.
 */
#include "CategorySelectionIntentResponse.h"

#include <QJsonDocument>

QByteArray CategorySelectionIntentResponse::json() const
{
    // The key order of this form is alphabetical, which is QJsonObject's own.
    QJsonObject object{{QStringLiteral("code"), qint64(code)},
                       {QStringLiteral("codeName"), CategorySelectionIntentResponseCodes::name(code)},
                       {QStringLiteral("userActivity"), QJsonValue::Null}};
    // insert replaces the null already stored under this key, so the object has the same three
    // keys with or without an activity.
    if (userActivity)
        object.insert(QStringLiteral("userActivity"),
                      QJsonObject{{QStringLiteral("activityType"), userActivity->activityType},
                                  {QStringLiteral("userInfo"), userActivity->userInfo}});
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
