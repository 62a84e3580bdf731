#pragma once

#include "SqliteError.h"
#include "StoreContext.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class PersistentHistoryObserver;
class SpotlightIndexer;

// The store of every program: where its file lives inside the app group, how it is
// opened and brought to the current schema, and the contexts the program reads and
// writes through, each named after the program and writing as its transaction author.
// Commits by any connection, in any program, are announced through storeDidCommit().
class PersistentContainer : public QObject
{
    Q_OBJECT

public:
    // `name` is the store's file stem ("Hearthwise"); `isTesting` keeps stores out of
    // the app group, in a private temporary folder removed when the process ends.
    PersistentContainer(QString name, bool isTesting, QObject *parent = nullptr);
    ~PersistentContainer() override;

    const QString &name() const { return m_name; }
    bool isTesting() const { return m_isTesting; }
    const std::optional<QString> &targetIdentifier() const { return m_targetIdentifier; }

    // Locations, formed anew on each use from the app group folder.
    static QString storesDirectoryPath();
    static QString newStorePath(const QString &name);
    static QStringList legacyStoreDirectories();
    QStringList legacyStorePaths() const;
    static QString testStoresDirectory();
    QString defaultDirectoryPath() const;
    bool hasLegacyStores() const;

    // The store file (or in-memory URI) that setup() opens.
    QString storeLocation() const { return m_storeLocation; }
    void setStoreFileName(const QString &name);
    void setStoreLocation(const QString &location);
    // A store that lives in memory and is shared by this process's contexts only.
    void setInMemory();
    bool isInMemory() const;
    // For a program that only reads the store (the widget host): every connection is
    // read-only, the file is neither checked page by page, migrated nor followed through
    // its history, and one that is missing or not at this build's schema does not load.
    void setReadOnly() { m_readOnly = true; }
    bool isReadOnly() const { return m_readOnly; }

    // The outcome of reading every page of a store file, made before the set-up opens it.
    struct PageCheck
    {
        QString location;
        std::optional<SqliteError> error;
    };
    // Checks the existing store file at `location` page by page on a read-only
    // connection of its own; nothing when there is no such file or it cannot be opened
    // (the set-up then meets the same and checks or fails on its own).
    [[nodiscard]] static std::optional<PageCheck> checkPages(const QString &location);
    // A check already made of the file setup() opens; setup() takes it in place of its
    // own check, once (a retry after a failure checks anew).
    void setCheckedAhead(std::optional<PageCheck> check) { m_checkedAhead = std::move(check); }

    bool isCloudKitMirroringEnabled() const { return m_cloudKitMirroring; }
    bool isHistoryTrackingEnabled() const { return m_historyTracking; }
    bool areRemoteChangeNotificationsEnabled() const { return m_remoteChangeNotifications; }

    // Configures and loads the store: directory, schema, one retry on failure, view
    // context. Blocks; the store service runs it on its work queue.
    [[nodiscard]] std::optional<SqliteError> setup(const QString &targetIdentifier, bool observePersistentHistoryTransactions,
        bool withCloud);
    bool isLoaded() const { return m_viewContext != nullptr; }

    // The main thread's context; exists after a successful setup().
    StoreContext *viewContext() const { return m_viewContext.get(); }
    // A new private connection for work off the main thread (or a test's writes).
    std::unique_ptr<StoreContext> newBackgroundContext();

    // Merges the other programs' writes; made by setup() for a store file when asked to
    // observe history and the store posts change notices (no legacy store is open). Starts once the
    // container is on a thread with an event loop.
    PersistentHistoryObserver *persistentHistoryObserver() const { return m_persistentHistoryObserver.get(); }

    // Keeps the search index in step with this store; made on first use, on the
    // container's thread, and stopped until started (only the main app starts it).
    SpotlightIndexer &spotlightIndexer();
    // Empties the search index; a failure is logged. `completion` runs on the main thread.
    void deleteSpotlightIndex(std::function<void()> completion);
    // The search index file: beside the store file, or private to the process for a
    // store in memory.
    QString searchIndexPath() const;

    // The store's own identifier (authority of object URIs); empty before setup().
    const QString &storeIdentifier() const { return m_storeIdentifier; }

signals:
    // Emitted on the thread that committed, after every commit through this container.
    void storeDidCommit();

private:
    [[nodiscard]] std::optional<SqliteError> load();
    [[nodiscard]] std::optional<SqliteError> loadForReading();
    // Reads the store's identifier through the opened `context` and makes it the view context.
    [[nodiscard]] std::optional<SqliteError> adoptViewContext(std::unique_ptr<StoreContext> context);
    std::unique_ptr<StoreContext> makeContext(const QString &suffix);
    [[nodiscard]] std::optional<SqliteError> checkPagesOf(SqliteDatabase &database);
    void didCommit();

    QString m_name;
    bool m_isTesting;
    QString m_storeLocation;
    std::optional<QString> m_targetIdentifier;
    bool m_cloudKitMirroring = false;
    bool m_historyTracking = false;
    bool m_remoteChangeNotifications = false;
    bool m_observeHistory = false;
    bool m_readOnly = false;
    std::optional<PageCheck> m_checkedAhead;
    std::unique_ptr<StoreContext> m_viewContext;
    QString m_storeIdentifier;
    std::unique_ptr<SpotlightIndexer> m_spotlightIndexer;
    std::unique_ptr<PersistentHistoryObserver> m_persistentHistoryObserver; // last: stops before the rest goes
};
