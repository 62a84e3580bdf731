#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <variant>

// The app-backend SDK as the gateway uses it: its core set-up, its analytics client,
// its crash-reporting client and its installation client. Answers of the
// installation client may arrive on any thread.
class AppBackendClient
{
public:
    struct Failure
    {
        QString description;
    };
    struct InstallationToken
    {
        QString token; // a secret: never logged, shown or written anywhere
        QDateTime expirationDate;
    };
    using TokenCompletion = std::function<void(const std::variant<InstallationToken, Failure> &)>;
    // The installation id, or nothing when the client gave none.
    using InstallationIDCompletion = std::function<void(const std::variant<std::optional<QString>, Failure> &)>;

    virtual ~AppBackendClient() = default;

    // Whether an app has been configured in this process.
    virtual bool isConfigured() const = 0;
    // Configures the default app.
    virtual void configure() = 0;

    virtual void setCrashCollectionEnabled(bool enabled) = 0;
    virtual void setCrashReportingUserID(const QString &userId) = 0;

    virtual void setAnalyticsUserID(const QString &userId) = 0;
    // Parameters already normalised; none when absent.
    virtual void logEvent(const QString &name, const std::optional<QVariantMap> &parameters) = 0;
    virtual void setUserProperty(const QString &value, const QString &name) = 0;

    virtual void authToken(bool forcingRefresh, TokenCompletion completion) = 0;
    virtual void installationID(InstallationIDCompletion completion) = 0;
};
