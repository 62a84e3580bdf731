#pragma once

#include "SearchIndex.h"
#include "SpotlightDelegate.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>

class PersistentContainer;
class StoreChangeNotice;
class StoreContext;
class WorkQueue;

// Keeps the search index in step with the store while indexing is started: it follows
// the store's history (every program's writes, its own included) after the index's own
// token, and indexes the whole store when the index has no token for this store (first
// start, after the index was deleted, or for a new store). Work runs on a serial queue
// of its own; start, stop and delete may be called from any thread.
class SpotlightIndexer : public QObject
{
    Q_OBJECT

public:
    SpotlightIndexer(std::unique_ptr<SpotlightDelegate> delegate, PersistentContainer *container, QString indexPath);
    ~SpotlightIndexer() override;

    const QString &indexPath() const { return m_indexPath; }
    const SpotlightDelegate &delegate() const { return *m_delegate; }
    bool isIndexing() const { return m_indexing; }

    void startSpotlightIndexing();
    void stopSpotlightIndexing();
    // Empties the index and forgets its token, after the work queued before it;
    // `completion` runs on the indexer's queue with the error, if any.
    void deleteSpotlightIndex(std::function<void(const std::optional<SqliteError> &)> completion);

    // The object URIs of the items matching `text`, best first, read from the index file
    // on the calling thread (any program may ask). Empty when the index cannot be read.
    [[nodiscard]] std::variant<QStringList, SqliteError> searchableItemIdentifiers(const QString &text, int limit = 50) const;

signals:
    // After the index took in a change of the store, on the indexer's queue.
    void didUpdateIndex();

private:
    void observe();
    void schedule();
    void catchUp();
    [[nodiscard]] std::optional<SqliteError> open();
    std::optional<SqliteError> indexEverything(const QString &storeIdentifier);
    [[nodiscard]] std::optional<SqliteError> indexChanges(const QString &storeIdentifier, const HistoryToken &token);
    std::optional<SqliteError> write(const QList<qint64> &recipes, const QList<qint64> &categories,
        const QStringList &removed, qint64 lastNumber, const QString &storeIdentifier);

    std::unique_ptr<SpotlightDelegate> m_delegate;
    QPointer<PersistentContainer> m_container;
    QString m_indexPath;
    std::atomic<bool> m_indexing{false};
    std::atomic<bool> m_scheduled{false};
    std::unique_ptr<StoreChangeNotice> m_notice;
    QMetaObject::Connection m_commits;
    // Used on the queue only.
    std::unique_ptr<StoreContext> m_store;
    SearchIndex m_index;
    std::unique_ptr<WorkQueue> m_queue; // last: finishes its work before the rest goes
};
