#include "ListProviderBase.h"

#include "CoreDataService.h"
#include "StoreLog.h"

ListProviderBase::ListProviderBase(CoreDataService *service, FetchRequest request, QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_request(std::move(request))
{
    connect(service, &CoreDataService::persistentContainerDidChange, this, &ListProviderBase::fetch);
    connect(service, &CoreDataService::storeDidChange, this, &ListProviderBase::fetch);
    // The first fetch waits for the store when it is not loaded yet; it runs after the
    // subclass is complete.
    if (service->readContext())
        QMetaObject::invokeMethod(this, &ListProviderBase::fetch, Qt::QueuedConnection);
}

void ListProviderBase::setLimit(qint64 limit)
{
    m_request.fetchLimit = limit;
    queryChanged();
}

void ListProviderBase::setSortDescriptors(const QList<SortDescriptor> &sortDescriptors)
{
    m_request.sortDescriptors = sortDescriptors;
    queryChanged();
}

void ListProviderBase::setPredicate(const std::optional<QueryPredicate> &predicate)
{
    m_request.predicate = predicate;
    queryChanged();
}

void ListProviderBase::queryChanged()
{
    ++m_generation;
    fetch();
}

void ListProviderBase::fetch()
{
    if (!m_service || !m_service->readContext())
        return;
    // One fetch at a time: changes that arrive meanwhile (a burst of commits by another
    // program) fold into one more fetch after it, instead of a queue of full reads.
    if (m_inFlight) {
        m_again = true;
        return;
    }
    m_inFlight = true;
    startFetch(m_generation);
}

bool ListProviderBase::finishFetch(quint64 generation)
{
    m_inFlight = false;
    // A list that a later change or query has made stale is not published: the fetch
    // that follows brings the current one.
    const bool stale = m_again || generation != m_generation;
    if (stale) {
        m_again = false;
        fetch();
    }
    return !stale;
}

void ListProviderBase::logFailure(const QString &error)
{
    StoreLog::error(QStringLiteral("Failed to fetch ") + error);
}

void ListProviderBase::published()
{
    m_hasList = true;
    emit listChanged();
}
