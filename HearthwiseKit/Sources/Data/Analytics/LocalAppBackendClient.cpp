/*
 * Stands in for the app backend by writing each call as an entry in an outbox file. The calls pass
 * through record(), which tags the entry with the call's name before the outbox adds date and
 * program. The two installation requests are recorded as well, then answered with the same failure
 * text.
 */
#include "Data/Analytics/LocalAppBackendClient.h"

LocalAppBackendClient::LocalAppBackendClient(QString filePath) : m_outbox(std::move(filePath)) {}

QString LocalAppBackendClient::unavailableDescription()
{
    return QStringLiteral("The installation service is not available on this system.");
}

void LocalAppBackendClient::configure()
{
    // Kept in memory only, so each new client object starts out unconfigured.
    m_configured = true;
    record(QStringLiteral("configure"));
}

void LocalAppBackendClient::setCrashCollectionEnabled(bool enabled)
{
    record(QStringLiteral("setCrashCollectionEnabled"), {{QStringLiteral("enabled"), enabled}});
}

void LocalAppBackendClient::setCrashReportingUserID(const QString &userId)
{
    record(QStringLiteral("setCrashReportingUserID"), {{QStringLiteral("userId"), userId}});
}

void LocalAppBackendClient::setAnalyticsUserID(const QString &userId)
{
    record(QStringLiteral("setAnalyticsUserID"), {{QStringLiteral("userId"), userId}});
}

void LocalAppBackendClient::logEvent(const QString &name, const std::optional<QVariantMap> &parameters)
{
    QJsonObject fields{{QStringLiteral("name"), name}};
    // Parameters sit in their own nested object, so their keys cannot clash with "name" or "call".
    // The field is left out when there are none, unlike an empty map, which is written as {}.
    if (parameters)
        fields.insert(QStringLiteral("parameters"), QJsonObject::fromVariantMap(*parameters));
    record(QStringLiteral("logEvent"), fields);
}

void LocalAppBackendClient::setUserProperty(const QString &value, const QString &name)
{
    record(QStringLiteral("setUserProperty"), {{QStringLiteral("name"), name}, {QStringLiteral("value"), value}});
}

void LocalAppBackendClient::authToken(bool forcingRefresh, TokenCompletion completion)
{
    record(QStringLiteral("authToken"), {{QStringLiteral("forcingRefresh"), forcingRefresh}});
    // The completion runs on the calling thread before authToken() returns, so a caller must not
    // hold a lock that its completion needs.
    completion(Failure{unavailableDescription()});
}

void LocalAppBackendClient::installationID(InstallationIDCompletion completion)
{
    record(QStringLiteral("installationID"));
    completion(Failure{unavailableDescription()});
}

void LocalAppBackendClient::record(const QString &call, QJsonObject fields)
{
    // Set last, so "call" replaces a field of the same name.
    fields.insert(QStringLiteral("call"), call);
    m_outbox.append(fields);
}
