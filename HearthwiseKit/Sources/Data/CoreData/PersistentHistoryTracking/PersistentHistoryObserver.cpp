/*
 * Turns change notices of the store into merges on a serial queue and announces those that brought
 * transactions. Both start() and the notices go through schedule(), which queues
 * processPersistentHistory() unless a run is already waiting. Each run works on a background
 * context of its own.
 */
#include "PersistentHistoryObserver.h"

#include "PersistentHistoryMerger.h"

#include "Data/CoreData/PersistentContainer.h"
#include "Data/CoreData/StoreChangeNotice.h"
#include "Data/CoreData/StoreLog.h"
#include "Data/CoreData/WorkQueue.h"

PersistentHistoryObserver::PersistentHistoryObserver(QString targetIdentifier, KeyValueStore &userDefaults,
    PersistentContainer *container)
    : m_targetIdentifier(std::move(targetIdentifier))
    , m_userDefaults(userDefaults)
    , m_container(container)
{
}

PersistentHistoryObserver::~PersistentHistoryObserver()
{
    // The notice source goes first: a notice after the queue was gone would reach schedule(), and
    // operationQueue() would build a new queue.
    m_observer.reset();
    m_operationQueue.reset();
}

WorkQueue &PersistentHistoryObserver::operationQueue()
{
    if (!m_operationQueue)
        m_operationQueue = std::make_unique<WorkQueue>(QStringLiteral("PersistentHistoryObserver.dispatchQueue"));
    return *m_operationQueue;
}

void PersistentHistoryObserver::start()
{
    if (!m_container || m_observer)
        return;
    // An in-memory store gets no notice source, just the one merge requested below.
    if (!m_container->isInMemory()) {
        m_observer = std::make_unique<StoreChangeNotice>(m_container->storeLocation());
        connect(m_observer.get(), &StoreChangeNotice::touched, this, &PersistentHistoryObserver::schedule);
    }
    schedule();
}

void PersistentHistoryObserver::schedule()
{
    if (m_scheduled.exchange(true))
        return;
    operationQueue().async([this] {
        // Cleared before the merge, not after it: a change committed once the fetch has run can
        // then queue another merge. Cleared afterwards, its notice would be dropped and the change
        // would wait for the next one.
        m_scheduled = false;
        processPersistentHistory();
    });
}

void PersistentHistoryObserver::processPersistentHistory()
{
    QPointer<PersistentContainer> container = m_container;
    if (!container)
        return;
    auto context = container->newBackgroundContext();
    if (!context)
        return;
    PersistentHistoryMerger merger{*context, m_targetIdentifier, m_userDefaults, container->storeIdentifier()};
    auto merged = merger.merge();
    if (const auto *error = std::get_if<SqliteError>(&merged)) {
        StoreLog::error(QStringLiteral("Persistent History Tracking failed with error ") + error->description());
        return;
    }
    const auto &transactions = std::get<QList<PersistentHistoryTransaction>>(merged);
    if (!transactions.isEmpty())
        emit didMerge(transactions);
}
