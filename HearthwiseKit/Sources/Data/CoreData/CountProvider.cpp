/*
 * Asks the service for a number and stores it in m_count before published() emits listChanged,
 * which is why the handler connected in subscribe() can dereference m_count unchecked.
 */
#include "CountProvider.h"

#include "CoreDataService.h"

#include <QPointer>

CountProvider::CountProvider(CoreDataService *service, FetchRequest request, QObject *parent)
    : ListProviderBase(service, std::move(request), parent)
{
}

QMetaObject::Connection CountProvider::subscribe(const QObject *context, std::function<void(qint64)> receiver)
{
    if (m_count)
        receiver(*m_count);
    return connect(this, &ListProviderBase::listChanged, context, [this, receiver] { receiver(*m_count); });
}

void CountProvider::startFetch(quint64 generation)
{
    QPointer<CountProvider> self(this);
    // The provider may be destroyed before the answer arrives, hence the QPointer; finishFetch()
    // drops a stale answer and starts the next count itself.
    service()->countRecords(fetchRequest(), [self, generation](const std::variant<qint64, SqliteError> &result) {
        if (!self || !self->finishFetch(generation))
            return;
        if (const SqliteError *error = std::get_if<SqliteError>(&result)) {
            // After a failure m_count keeps its previous number.
            self->logFailure(error->description());
            return;
        }
        self->m_count = std::get<qint64>(result);
        self->published();
    });
}
