/*
 * Runs each fetch as a race between the client's answer and a timer. Both end in finish, where the
 * first to arrive reports the result and the later one is ignored.
 */
#include "AppRemoteConfig.h"

#include "Logging/ProgramLoggers.h"
#include "Settings/LocalRemoteConfigClient.h"

#include <QPointer>
#include <QTimer>

// Shared by the timer's and the client's callbacks, so an answer arriving after the timeout still
// finds valid state and sees that it is done.
struct AppRemoteConfig::PendingFetch
{
    Completion completion;
    QPointer<QTimer> timer;
    bool done = false;
};

AppRemoteConfig::AppRemoteConfig(std::shared_ptr<RemoteConfigClient> client, std::chrono::milliseconds timeout,
                                 AppEnvironment::Configuration configuration, QObject *parent)
    : QObject(parent), m_client(client ? std::move(client) : std::make_shared<LocalRemoteConfigClient>()),
      m_timeout(timeout), m_configuration(configuration)
{
}

void AppRemoteConfig::fetch(Completion completion)
{
    // Here the completion runs before fetch returns, and the client is not asked.
    if (m_configuration.isTesting()) {
        completion(std::nullopt);
        setFetched();
        return;
    }
    auto pending = std::make_shared<PendingFetch>();
    pending->completion = std::move(completion);
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    pending->timer = timer;
    connect(timer, &QTimer::timeout, this,
            [this, pending] { finish(*pending, FetchError{QStringLiteral("Timeout")}); });
    // Started before the client is called, so that even an immediate answer finds the timer to
    // remove.
    timer->start(m_timeout);

    const QPointer<AppRemoteConfig> self(this);
    m_client->fetchAndActivate(this, [self, pending](const std::optional<QString> &error) {
        if (!self)
            return;
        self->finish(*pending, error ? std::optional<FetchError>(FetchError{*error}) : std::nullopt);
    });
}

void AppRemoteConfig::finish(PendingFetch &fetch, const std::optional<FetchError> &result)
{
    if (fetch.done)
        return;
    fetch.done = true;
    // Deferred deletion, because finish may be running inside this timer's own timeout signal.
    if (fetch.timer)
        fetch.timer->deleteLater();
    if (result)
        ProgramLoggers::kit().error("Remote configuration fetch failed: " + result->message.toStdString(),
                                    Scrivano::Category::general);
    // The completion runs before isFetched changes, so observers of the flag see its effects.
    fetch.completion(result);
    setFetched();
}

void AppRemoteConfig::setFetched()
{
    if (m_isFetched)
        return;
    m_isFetched = true;
    emit isFetchedChanged();
}

std::optional<QJsonValue> AppRemoteConfig::value(const QString &key) const
{
    return m_client->value(key);
}
