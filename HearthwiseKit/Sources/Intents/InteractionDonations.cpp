/*
 * Deletes entries from the donations file on the global thread pool. Both public deleting
 * functions hand their work to later(), which takes a lock file, runs removeAll or removeSome,
 * releases the lock and then passes the outcome to the completion. An empty outcome means success.
 */
#include "InteractionDonations.h"

#include "Foundation/AppGroup.h"
#include "Settings/FileLock.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QThreadPool>

namespace InteractionDonations {

namespace {

[[nodiscard]] std::optional<QString> removeAll()
{
    QFile file(filePath());
    // A file that is already missing counts as deleted.
    if (!file.exists() || file.remove())
        return std::nullopt;
    return file.errorString();
}

[[nodiscard]] std::optional<QString> removeSome(const QStringList &identifiers)
{
    QFile file(filePath());
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    QJsonArray kept;
    for (const QJsonValue &donation : QJsonDocument::fromJson(file.readAll()).array()) {
        // A donation without a string identifier compares as an empty string, so it stays unless
        // the caller lists an empty one.
        if (!identifiers.contains(donation.toObject().value(QStringLiteral("identifier")).toString()))
            kept.append(donation);
    }
    file.close();
    QSaveFile replacement(filePath());
    if (!replacement.open(QIODevice::WriteOnly))
        return replacement.errorString();
    replacement.write(QJsonDocument(kept).toJson(QJsonDocument::Compact));
    if (!replacement.commit())
        return replacement.errorString();
    return std::nullopt;
}

void later(std::function<std::optional<QString>()> work, Completion completion)
{
    QThreadPool::globalInstance()->start([work = std::move(work), completion = std::move(completion)] {
        // Deletions read the file and write it back: one at a time across threads and
        // programs, or two running together would undo each other.
        std::optional<QString> error;
        {
            // The lock has its own file because donations.json is itself removed or swapped by a
            // rename, and a lock held on it would go with the old file.
            const FileLock lock(filePath() + QStringLiteral(".lock"));
            error = work();
        }
        // Called after the lock's scope has ended, so a slow completion does not hold the lock.
        if (completion)
            completion(error);
    });
}

} // namespace

QString filePath()
{
    return AppGroup::containerPath() + QStringLiteral("/Library/Intents/donations.json");
}

void deleteAll(Completion completion)
{
    later(removeAll, std::move(completion));
}

void deleteWithIdentifiers(const QStringList &identifiers, Completion completion)
{
    later([identifiers] { return removeSome(identifiers); }, std::move(completion));
}

} // namespace InteractionDonations
