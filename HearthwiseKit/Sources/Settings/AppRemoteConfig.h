#pragma once

#include "Environment/AppEnvironment.h"
#include "Settings/RemoteConfigClient.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

// The remote configuration: fetched once at start-up, then read by the settings.
// isFetched becomes true once a fetch has completed, successfully or not, so that
// start-up can wait for it without waiting for ever.
class AppRemoteConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isFetched READ isFetched NOTIFY isFetchedChanged)
public:
    struct FetchError
    {
        QString message; // "Timeout" when the service did not answer in time
    };
    // Nothing on success.
    using Completion = std::function<void(const std::optional<FetchError> &error)>;

    static constexpr std::chrono::milliseconds defaultTimeout{10000};

    explicit AppRemoteConfig(std::shared_ptr<RemoteConfigClient> client = nullptr,
                             std::chrono::milliseconds timeout = defaultTimeout,
                             AppEnvironment::Configuration configuration = AppEnvironment::configuration(),
                             QObject *parent = nullptr);

    // Fetches and activates the values and calls `completion` once on this object's
    // thread: with success, with the service's error, or with "Timeout" when the time
    // runs out first; then isFetched becomes true. In the testing configurations it
    // completes at once with success. Nothing is called once this object is gone.
    void fetch(Completion completion);

    bool isFetched() const { return m_isFetched; }
    // The activated value under `key`, if the remote configuration has one.
    [[nodiscard]] std::optional<QJsonValue> value(const QString &key) const;

signals:
    void isFetchedChanged();

private:
    struct PendingFetch;
    void finish(PendingFetch &fetch, const std::optional<FetchError> &result);
    void setFetched();

    std::shared_ptr<RemoteConfigClient> m_client;
    std::chrono::milliseconds m_timeout;
    AppEnvironment::Configuration m_configuration;
    bool m_isFetched = false;
};
