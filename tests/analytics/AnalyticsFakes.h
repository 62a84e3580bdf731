/*
 * Stands in for the outside analytics services, so that a test can call the gateway and read back
 * what reached each client. The two client fakes append their calls to a CallRecorder, while the
 * attribution fake just gives a preset answer. FakeAnalytics builds the fakes and hands them to
 * the gateway, so a test creates it first, then calls the gateway, then reads the recorders and
 * the log. Answers and the configured flag are public fields, to be set before the gateway call
 * that uses them.
 */
#pragma once

#include "../scrivano/RecordingHandler.h"

#include "Data/Analytics/AnalyticsGateway.h"

#include <QMutex>
#include <QStringList>

#include <memory>

// Outside analytics clients that keep every call, safe to use from several threads.
struct RecordedCall
{
    // The client method's name. calls(kind) compares it exactly, so a new fake method must record
    // the spelling its tests ask for.
    QString call;
    // An event or property name, or the API key for start; text holds a user ID, a property's
    // value, or a flag as "true" or "false".
    QString name;
    // Unset when the caller gave no map, which keeps that case apart from an empty map.
    std::optional<QVariantMap> parameters;
    QString text;
};

class CallRecorder
{
public:
    void record(RecordedCall call)
    {
        QMutexLocker lock(&m_mutex);
        m_calls.append(std::move(call));
    }
    QList<RecordedCall> calls() const
    {
        QMutexLocker lock(&m_mutex);
        // The copy is made under the lock, so a caller can walk it while other threads go on
        // recording.
        return m_calls;
    }
    QList<RecordedCall> calls(const QString &kind) const
    {
        QList<RecordedCall> matching;
        // Goes through calls() and takes no lock of its own: QMutex is not recursive, so locking
        // here as well would deadlock.
        for (const RecordedCall &call : calls())
            if (call.call == kind)
                matching.append(call);
        return matching;
    }

private:
    mutable QMutex m_mutex;
    QList<RecordedCall> m_calls;
};

class FakeProductAnalyticsClient final : public ProductAnalyticsClient, public CallRecorder
{
public:
    void start(const QString &apiKey, const QString &userId) override { record({"start", apiKey, {}, userId}); }
    void logEvent(const QString &name, const std::optional<QVariantMap> &parameters) override
    {
        record({"logEvent", name, parameters, {}});
    }
    void setUserProperties(const QVariantMap &properties) override { record({"setUserProperties", {}, properties, {}}); }
};

class FakeAppBackendClient final : public AppBackendClient, public CallRecorder
{
public:
    bool configured = false;
    std::variant<InstallationToken, Failure> tokenAnswer = Failure{"no token"};
    // An empty optional is a successful answer without an ID, which is not the same as a Failure.
    std::variant<std::optional<QString>, Failure> idAnswer = Failure{"no id"};

    bool isConfigured() const override { return configured; }
    void configure() override
    {
        configured = true;
        record({"configure", {}, {}, {}});
    }
    void setCrashCollectionEnabled(bool enabled) override
    {
        record({"setCrashCollectionEnabled", {}, {}, enabled ? "true" : "false"});
    }
    void setCrashReportingUserID(const QString &userId) override { record({"setCrashReportingUserID", {}, {}, userId}); }
    void setAnalyticsUserID(const QString &userId) override { record({"setAnalyticsUserID", {}, {}, userId}); }
    void logEvent(const QString &name, const std::optional<QVariantMap> &parameters) override
    {
        record({"logEvent", name, parameters, {}});
    }
    // The signature takes the value first; the record puts the property's name in name and its
    // value in text.
    void setUserProperty(const QString &value, const QString &name) override { record({"setUserProperty", name, {}, value}); }
    void authToken(bool forcingRefresh, TokenCompletion completion) override
    {
        // Recorded before the completion runs, so calls made from the completion come later in the
        // list. The completion runs before this method returns, so a test needs no event loop to
        // see the result.
        record({"authToken", {}, {}, forcingRefresh ? "true" : "false"});
        completion(tokenAnswer);
    }
    void installationID(InstallationIDCompletion completion) override
    {
        record({"installationID", {}, {}, {}});
        completion(idAnswer);
    }
};

class FakeAttributionTokenProvider final : public AttributionTokenProvider
{
public:
    std::variant<QString, Failure> answer = Failure{"no token"};
    std::variant<QString, Failure> attributionToken() override { return answer; }
};

// A gateway wired to fakes and a recording "SavoroKit" logger, for one test.
struct FakeAnalytics
{
    std::shared_ptr<FakeProductAnalyticsClient> product = std::make_shared<FakeProductAnalyticsClient>();
    std::shared_ptr<FakeAppBackendClient> backend = std::make_shared<FakeAppBackendClient>();
    std::shared_ptr<FakeAttributionTokenProvider> attribution = std::make_shared<FakeAttributionTokenProvider>();
    std::shared_ptr<RecordingHandler> log = std::make_shared<RecordingHandler>(Scrivano::Level::info);

    explicit FakeAnalytics(AppEnvironment::Configuration configuration, QUrl endpoint = {},
                           std::chrono::milliseconds timeout = std::chrono::milliseconds(60000))
    {
        // Set through a static call and not taken back by any destructor here, so each test needs
        // its own FakeAnalytics.
        AnalyticsGateway::setDependencies({product, backend, attribution, Scrivano::Logger("SavoroKit", log),
                                           configuration, "0123456789abcdef0123456789abcdef", endpoint, timeout});
    }

    QStringList messages() const
    {
        QStringList messages;
        for (const RecordingHandler::Line &line : log->lines())
            messages.append(QString::fromStdString(line.message));
        return messages;
    }
};
