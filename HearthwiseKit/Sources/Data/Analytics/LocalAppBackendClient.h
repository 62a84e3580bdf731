#pragma once

#include "Data/Analytics/AppBackendClient.h"
#include "Data/Analytics/JsonLinesOutbox.h"

#include <atomic>

// The app-backend SDK on this system. Its analytics and crash-reporting calls are
// appended to "Analytics/app-backend.jsonl" in the app group. There is no backend
// to give an installation token or id here, so both requests fail, saying so.
class LocalAppBackendClient final : public AppBackendClient
{
public:
    explicit LocalAppBackendClient(QString filePath = JsonLinesOutbox::pathInAppGroup(QStringLiteral("app-backend.jsonl")));

    bool isConfigured() const override { return m_configured; }
    void configure() override;

    void setCrashCollectionEnabled(bool enabled) override;
    void setCrashReportingUserID(const QString &userId) override;

    void setAnalyticsUserID(const QString &userId) override;
    void logEvent(const QString &name, const std::optional<QVariantMap> &parameters) override;
    void setUserProperty(const QString &value, const QString &name) override;

    void authToken(bool forcingRefresh, TokenCompletion completion) override;
    void installationID(InstallationIDCompletion completion) override;

    static QString unavailableDescription();

private:
    void record(const QString &call, QJsonObject fields = {});

    JsonLinesOutbox m_outbox;
    std::atomic<bool> m_configured = false;
};
