#pragma once

#include <QJsonValue>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The remote-configuration service as the app uses it: fetch and activate the
// current values, then read them by key.
class RemoteConfigClient
{
public:
    // Nothing on success, else the service's error text.
    using Completion = std::function<void(const std::optional<QString> &error)>;

    virtual ~RemoteConfigClient() = default;

    // Fetches and activates the values. Calls `completion` once, on the thread of
    // `context`, and never after `context` is destroyed.
    virtual void fetchAndActivate(QObject *context, Completion completion) = 0;
    // The activated value under `key`, if the service has one.
    [[nodiscard]] virtual std::optional<QJsonValue> value(const QString &key) const = 0;
};
