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
    fetch();
}

void ListProviderBase::setSortDescriptors(const QList<SortDescriptor> &sortDescriptors)
{
    m_request.sortDescriptors = sortDescriptors;
    fetch();
}

void ListProviderBase::setPredicate(const std::optional<QueryPredicate> &predicate)
{
    m_request.predicate = predicate;
    fetch();
}

void ListProviderBase::fetch()
{
    if (!m_service || !m_service->readContext())
        return;
    startFetch(++m_generation);
}

bool ListProviderBase::finishFetch(quint64 generation)
{
    return generation == m_generation;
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
