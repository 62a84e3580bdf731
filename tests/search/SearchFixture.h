/*
 * Ties together the store service, the category list, the search model and a list of the events it
 * sends, so that a test can drive the model and compare plain names and events.
 */
#pragma once

// A loaded store with a small collection for the search tests, and the app's search
// model over it with its events recorded.

#include "../store/StoreFixture.h"

#include "Data/CoreData/ListProvider.h"
#include "Search/RecipeSearchViewModel.h"

#include <QPair>
#include <QVariantMap>

namespace SearchFixture {

using SentEvent = QPair<QString, QVariantMap>;

struct Search
{
    // The order of the members matters: the list provider and the model hold raw pointers to the
    // ones above them, and the model's callback appends to events. Built top down and destroyed
    // bottom up, the model goes first and the service last.
    std::shared_ptr<CoreDataService> service;
    std::unique_ptr<ListProvider<RecipeCategory>> allCategories;
    QList<SentEvent> events;
    std::unique_ptr<RecipeSearchViewModel> model;

    // The callback captures this, so a Search must stay at the address where it was built.
    explicit Search(std::shared_ptr<CoreDataService> loaded)
        : service(std::move(loaded))
        , allCategories(std::make_unique<ListProvider<RecipeCategory>>(service.get(),
              QList<SortDescriptor>{SortDescriptor{QStringLiteral("index"), true}}, std::nullopt))
        , model(std::make_unique<RecipeSearchViewModel>(service.get(), allCategories.get(),
              [this](const QString &name, const QVariantMap &parameters) { events.append({name, parameters}); }))
    {
    }

    QStringList resultNames() const { return StoreFixture::names(model->recipeViewModelList()); }
    QStringList suggestionNames() const
    {
        QStringList names;
        for (const RecipeCategory &category : model->categoryList())
            names << category.name;
        return names;
    }
};

inline SearchToken categoryToken(const QString &text)
{
    return SearchToken{text, SearchToken::Kind::category};
}

} // namespace SearchFixture
