#pragma once

#include "Settings/RemoteConfigClient.h"

#include <QJsonObject>
#include <QMutex>

#include <memory>

// The remote configuration of this system: a JSON object of keys and values in the
// file "RemoteConfig.json" of the app group, read in the background on every fetch.
// No file means no remote values (every setting keeps its default); a file that is
// not a JSON object is a service error and keeps the values activated before.
class LocalRemoteConfigClient : public RemoteConfigClient
{
public:
    explicit LocalRemoteConfigClient(QString filePath = defaultFilePath());

    static QString defaultFilePath();

    void fetchAndActivate(QObject *context, Completion completion) override;
    [[nodiscard]] std::optional<QJsonValue> value(const QString &key) const override;

private:
    struct Values
    {
        mutable QMutex mutex;
        QJsonObject activated;
    };

    QString m_filePath;
    std::shared_ptr<Values> m_values = std::make_shared<Values>();
};
