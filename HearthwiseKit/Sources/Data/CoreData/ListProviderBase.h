#pragma once

#include "Model/FetchRequest.h"

#include <QObject>
#include <QPointer>

#include <optional>

class CoreDataService;

// The part of a list provider that does not depend on its element type: the query,
// when to fetch again (the store loaded or changed, by this or another program; the
// query changed), and that only the latest fetch's list is published.
class ListProviderBase : public QObject
{
    Q_OBJECT

public:
    qint64 limit() const { return m_request.fetchLimit; }
    // 0 for no limit. Every assignment fetches again and publishes.
    void setLimit(qint64 limit);
    const QList<SortDescriptor> &sortDescriptors() const { return m_request.sortDescriptors; }
    void setSortDescriptors(const QList<SortDescriptor> &sortDescriptors);
    const std::optional<QueryPredicate> &predicate() const { return m_request.predicate; }
    void setPredicate(const std::optional<QueryPredicate> &predicate);
    const FetchRequest &fetchRequest() const { return m_request; }

    bool hasList() const { return m_hasList; }
    // A fetch is running; its list (or the next one's) is still to come.
    bool isFetching() const { return m_inFlight; }

signals:
    // A new list was published (on the main thread).
    void listChanged();

protected:
    ListProviderBase(CoreDataService *service, FetchRequest request, QObject *parent);

    // Starts a fetch; the subclass calls finishFetch() with the same generation.
    virtual void startFetch(quint64 generation) = 0;
    // True when nothing changed since the fetch started: its list is then the one to publish.
    bool finishFetch(quint64 generation);
    void logFailure(const QString &error);
    void published();

    CoreDataService *service() const { return m_service; }

private:
    void fetch();
    void queryChanged();

    QPointer<CoreDataService> m_service;
    FetchRequest m_request;
    quint64 m_generation = 0; // of the query
    bool m_inFlight = false;
    bool m_again = false;
    bool m_hasList = false;
};
