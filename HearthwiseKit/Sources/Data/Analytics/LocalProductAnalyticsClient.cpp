/*
 * Records product-analytics calls as JSON lines, each marked with the name of the call. Values
 * arrive without normalisation and are converted only by Qt's JSON rules, so a boolean is written
 * here as true where the app backend's file has the text "true".
 */
#include "Data/Analytics/LocalProductAnalyticsClient.h"

LocalProductAnalyticsClient::LocalProductAnalyticsClient(QString filePath) : m_outbox(std::move(filePath)) {}

void LocalProductAnalyticsClient::start(const QString &apiKey, const QString &userId)
{
    m_outbox.append({{QStringLiteral("call"), QStringLiteral("start")},
                     {QStringLiteral("hasAPIKey"), !apiKey.isEmpty()},
                     {QStringLiteral("userId"), userId}});
}

void LocalProductAnalyticsClient::logEvent(const QString &name, const std::optional<QVariantMap> &parameters)
{
    QJsonObject entry{{QStringLiteral("call"), QStringLiteral("logEvent")}, {QStringLiteral("name"), name}};
    // An absent map leaves the field out; an empty one is written as {}.
    if (parameters)
        entry.insert(QStringLiteral("parameters"), QJsonObject::fromVariantMap(*parameters));
    m_outbox.append(entry);
}

void LocalProductAnalyticsClient::setUserProperties(const QVariantMap &properties)
{
    m_outbox.append({{QStringLiteral("call"), QStringLiteral("setUserProperties")},
                     {QStringLiteral("properties"), QJsonObject::fromVariantMap(properties)}});
}
