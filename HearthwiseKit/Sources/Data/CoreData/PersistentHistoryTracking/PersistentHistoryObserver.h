#pragma once

#include "PersistentHistoryTransaction.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <memory>

class KeyValueStore;
class PersistentContainer;
class StoreChangeNotice;
class WorkQueue;

// Merges what the other programs write into the store while this program runs: on
// every change notice of the store one merge (PersistentHistoryMerger) runs on the
// serial queue "PersistentHistoryObserver.dispatchQueue", one at a time; notices that
// arrive while a merge waits to start are folded into it. Owned by its container.
class PersistentHistoryObserver : public QObject
{
    Q_OBJECT

public:
    PersistentHistoryObserver(QString targetIdentifier, KeyValueStore &userDefaults, PersistentContainer *container);
    ~PersistentHistoryObserver() override;

    const QString &targetIdentifier() const { return m_targetIdentifier; }
    // Starts observing, and merges once to catch up with what was written while this
    // program was not running. Call on the thread the observer lives in.
    void start();
    // One merge, on the calling thread; errors are logged.
    void processPersistentHistory();

signals:
    // After a merge that saved, on the queue's thread.
    void didMerge(const QList<PersistentHistoryTransaction> &transactions);

private:
    void schedule();
    WorkQueue &operationQueue();

    QString m_targetIdentifier;
    KeyValueStore &m_userDefaults;
    QPointer<PersistentContainer> m_container;
    std::unique_ptr<StoreChangeNotice> m_observer;
    std::atomic<bool> m_scheduled{false};
    std::unique_ptr<WorkQueue> m_operationQueue; // last: finishes its merge before the rest goes
};
