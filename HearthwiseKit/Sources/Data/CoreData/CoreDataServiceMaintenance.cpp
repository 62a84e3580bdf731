#include "CoreDataService.h"

#include "SqliteDatabase.h"
#include "StoreLog.h"

#include "Data/Spotlight/SpotlightIndexer.h"
#include "Environment/AppEnvironment.h"
#include "Intents/InteractionDonations.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <cstdlib>

namespace {

// Folds the journal into the file first, so that no journal is left that could be
// read into a new store of the same name if the file itself cannot be removed.
[[nodiscard]] std::optional<QString> removeStoreFiles(const QString &path)
{
    SqliteDatabase database;
    if (const std::optional<SqliteError> error = database.open(path)) {
        StoreLog::error(QStringLiteral("Cannot open the store to fold its journal: ") + error->description());
    } else if (const std::optional<SqliteError> folded = database.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"))) {
        // The journal is removed below all the same; what it held is lost with the store.
        StoreLog::error(QStringLiteral("Cannot fold the store's journal: ") + folded->description());
    }
    database.close();
    for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm"), QString()}) {
        QFile file(path + suffix);
        if (file.exists() && !file.remove())
            return file.fileName() + QStringLiteral(": ") + file.errorString();
    }
    return std::nullopt;
}

void endProcess(int status)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        std::exit(status);
    QMetaObject::invokeMethod(application, [status] { QCoreApplication::exit(status); }, Qt::QueuedConnection);
}

} // namespace

void CoreDataService::startSpotlightIndexingIfDue()
{
    // Only the main app indexes, never in the test configuration nor while a legacy store
    // is open; with mirroring on, indexing waits for the first successful sync.
    if (m_target != AppTarget::app || AppEnvironment::configuration().isTesting() || m_withCloud.value_or(false)
        || m_container->hasLegacyStores())
        return;
    m_container->spotlightIndexer().startSpotlightIndexing();
}

void CoreDataService::reindexSpotlight()
{
    if (!m_container) {
        StoreLog::error(QStringLiteral("Cannot re-index Spotlight: the store is not loaded"));
        return;
    }
    m_container->spotlightIndexer().stopSpotlightIndexing();
    QPointer<CoreDataService> self(this);
    // Each step addresses whichever container is current by then.
    m_container->deleteSpotlightIndex([self] {
        if (self && self->m_container)
            self->m_container->spotlightIndexer().startSpotlightIndexing();
    });
}

void CoreDataService::deleteSql()
{
    if (!m_container) {
        StoreLog::error(QStringLiteral("Cannot delete the store: it is not loaded"));
        return;
    }
    const QString path = m_container->storeLocation();
    if (m_container->isInMemory() || !QFileInfo::exists(path)) {
        StoreLog::info(QStringLiteral("nothing to delete!"));
        return;
    }
    removeAllDonations();
    m_container->spotlightIndexer().stopSpotlightIndexing();
    // The index's queue runs the removal once the index is empty: off the main thread.
    m_container->spotlightIndexer().deleteSpotlightIndex([path](const std::optional<SqliteError> &indexError) {
        if (indexError)
            StoreLog::error(QStringLiteral("Failed to delete Spotlight index: ") + indexError->description());
        if (const auto error = removeStoreFiles(path)) {
            StoreLog::error(QStringLiteral("Failed to delete the store: ") + *error);
            endProcess(EXIT_FAILURE);
            return;
        }
        StoreLog::info(QStringLiteral("totally scorched the sql file. you DO now have to LOAD again"));
        endProcess(EXIT_SUCCESS);
    });
}

void CoreDataService::removeAllDonations()
{
    InteractionDonations::deleteAll([](const std::optional<QString> &error) {
        if (error)
            StoreLog::error(QStringLiteral("Deleting all interaction donations failed: ") + *error);
        else
            StoreLog::debug(QStringLiteral("Successfully deleted all interactions"));
    });
}
