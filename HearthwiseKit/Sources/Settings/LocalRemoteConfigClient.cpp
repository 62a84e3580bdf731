/*
 * Reads a JSON object from a file on a pool thread and publishes it as the activated values, from
 * which value() answers without touching the file. When the load ends, the finished handler
 * replaces the whole set under the mutex and then calls the completion. A failed load passes its
 * error text to the completion and leaves the earlier values in place.
 */
#include "LocalRemoteConfigClient.h"

#include "Foundation/AppGroup.h"

#include <QFile>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QtConcurrent>

namespace {

struct Loaded
{
    std::optional<QJsonObject> values;
    QString error;
};

Loaded load(const QString &path)
{
    QFile file(path);
    // A missing file is a success with no keys, so activating it clears the earlier values.
    if (!file.exists())
        return {QJsonObject(), QString()};
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString())};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {std::nullopt, QStringLiteral("%1 is not a JSON object: %2").arg(path, error.errorString())};
    return {document.object(), QString()};
}

} // namespace

LocalRemoteConfigClient::LocalRemoteConfigClient(QString filePath) : m_filePath(std::move(filePath)) {}

QString LocalRemoteConfigClient::defaultFilePath()
{
    return AppGroup::containerPath() + QStringLiteral("/RemoteConfig.json");
}

// Call this on the context's thread: a QObject's parent has to live in the thread that creates the
// child.
void LocalRemoteConfigClient::fetchAndActivate(QObject *context, Completion completion)
{
    // The watcher belongs to the context, so nothing is delivered once it is gone.
    auto *watcher = new QFutureWatcher<Loaded>(context);
    QObject::connect(watcher, &QFutureWatcher<Loaded>::finished, watcher,
                     [watcher, values = m_values, completion = std::move(completion)] {
                         const Loaded loaded = watcher->result();
                         watcher->deleteLater();
                         if (!loaded.values) {
                             completion(loaded.error);
                             return;
                         }
                         {
                             // The lock ends with this block, before the completion runs, because
                             // the completion may call value(), which takes the same mutex.
                             QMutexLocker lock(&values->mutex);
                             values->activated = *loaded.values;
                         }
                         completion(std::nullopt);
                     });
    // Set after connecting, so that a load which finishes at once is still reported.
    watcher->setFuture(QtConcurrent::run(load, m_filePath));
}

std::optional<QJsonValue> LocalRemoteConfigClient::value(const QString &key) const
{
    QMutexLocker lock(&m_values->mutex);
    const auto found = m_values->activated.constFind(key);
    // A key stored as JSON null is found and answers a null QJsonValue; only an absent key answers
    // nothing.
    if (found == m_values->activated.constEnd())
        return std::nullopt;
    return *found;
}
