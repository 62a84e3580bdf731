#pragma once

#include "ListProviderBase.h"

#include <QString>

#include <functional>
#include <optional>

// A live number of the stored records that match a query: counted by the store with
// one count query when it has loaded and again after every change of the store (by
// this or another program), never by reading the records. For figures that need only
// how many there are, where a list provider would convert every record on each commit.
class CountProvider : public ListProviderBase
{
    Q_OBJECT

public:
    // `request.entityName` names what is counted ("RecipeEntity", "CategoryEntity").
    CountProvider(CoreDataService *service, FetchRequest request, QObject *parent = nullptr);

    // Absent until the first count has arrived.
    [[nodiscard]] std::optional<qint64> count() const { return m_count; }

    // `receiver` gets the current number at once when there is one, then every new
    // number, for as long as `context` lives.
    QMetaObject::Connection subscribe(const QObject *context, std::function<void(qint64)> receiver);

protected:
    void startFetch(quint64 generation) override;

private:
    std::optional<qint64> m_count;
};
