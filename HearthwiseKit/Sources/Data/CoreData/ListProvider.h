#pragma once

#include "CoreDataService.h"
#include "EntityConvertible.h"
#include "ListProviderBase.h"

#include <QList>

#include <functional>
#include <type_traits>

// A live list of the stored records that match a query, converted to T. It publishes
// the current list as soon as the store has one, and again after every change of the
// store (by this program or another) and every change of its limit, order or
// predicate. Lists arrive on the main thread; the fetch itself runs on the store's work
// queue. A failing fetch is logged and publishes nothing.
template <typename T>
class ListProvider : public ListProviderBase
{
    using Entity = typename EntityConvertible<T>::Entity;

public:
    ListProvider(CoreDataService *service, FetchRequest request, QObject *parent = nullptr)
        : ListProviderBase(service, withEntityName(std::move(request)), parent)
    {
    }

    ListProvider(CoreDataService *service, const QList<SortDescriptor> &sortDescriptors,
        const std::optional<QueryPredicate> &predicate, qint64 limit = 0, QObject *parent = nullptr)
        : ListProvider(service, FetchRequest{{}, predicate, limit, sortDescriptors}, parent)
    {
    }

    const QList<T> &list() const { return m_list; }

    // `receiver` gets the current list at once when there is one, then every new list,
    // for as long as `context` lives.
    QMetaObject::Connection subscribe(const QObject *context, std::function<void(const QList<T> &)> receiver)
    {
        if (hasList())
            receiver(m_list);
        return connect(this, &ListProviderBase::listChanged, context, [this, receiver] { receiver(m_list); });
    }

protected:
    void startFetch(quint64 generation) override
    {
        QPointer<ListProvider> self(this);
        auto done = [self, generation](const auto &result) {
            if (!self || !self->finishFetch(generation))
                return;
            if (const SqliteError *error = std::get_if<SqliteError>(&result)) {
                self->logFailure(error->description());
                return;
            }
            self->publish(std::get<QList<Entity>>(result));
        };
        if constexpr (std::is_same_v<Entity, Recipe>)
            service()->fetchRecipes(fetchRequest(), recipeLoadStrategy<T>(), done);
        else
            service()->fetchCategories(fetchRequest(), done);
    }

private:
    static FetchRequest withEntityName(FetchRequest request)
    {
        request.entityName = std::is_same_v<Entity, Recipe> ? QStringLiteral("RecipeEntity")
                                                            : QStringLiteral("CategoryEntity");
        return request;
    }

    void publish(const QList<Entity> &entities)
    {
        QList<T> list;
        list.reserve(entities.size());
        for (const Entity &entity : entities) {
            if (auto converted = EntityConvertible<T>::convert(entity))
                list.append(std::move(*converted));
        }
        m_list = std::move(list);
        published();
    }

    QList<T> m_list;
};
