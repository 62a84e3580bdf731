#pragma once

// A loaded store and the category list the editor follows, installed as this
// process's dependencies, and a recorder of the editor's analytics events.

#include "StoreFixture.h"

#include "Data/CoreData/ListProvider.h"
#include "Dependencies/DependencyStorage.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Editor/AddRecipeViewModel.h"

#include <QList>
#include <QPair>
#include <QVariantMap>

struct EditorFixture
{
    std::shared_ptr<CoreDataService> store;
    std::shared_ptr<ListProvider<RecipeCategory>> categories;
    std::shared_ptr<DependencyStorage> storage = std::make_shared<DependencyStorage>();

    bool setUp()
    {
        // A file store, as the programs use: a store in memory shares one cache between
        // its connections and answers "table is locked" to a write while a list reads.
        static int stores = 0;
        const QString name = QStringLiteral("editor-") + QString::number(++stores);
        store = std::shared_ptr<CoreDataService>(StoreFixture::loadedService(AppTarget::tests, false, name).release());
        if (!store)
            return false;
        categories = std::make_shared<ListProvider<RecipeCategory>>(
            store.get(), QList<SortDescriptor>{SortDescriptor{QStringLiteral("index"), true}}, std::nullopt);
        storage->store(store);
        storage->store(categories);
        MainDependenciesResolver::instance().setResolver(storage);
        return true;
    }

    std::optional<Recipe> stored(const QUuid &id) const
    {
        Recipe key;
        key.id = id;
        return store->loadRecipe(key, RecipeLoadStrategy::fullWithImages);
    }

    // Saves through the store's own write and waits for it.
    bool save(const Recipe &recipe) const
    {
        std::optional<CoreDataService::WriteOutcome> outcome;
        store->saveRecipe(recipe, true, [&outcome](CoreDataService::WriteOutcome o) { outcome = o; });
        if (!QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 5000))
            return false;
        return *outcome != CoreDataService::WriteOutcome::failed;
    }
};

struct EventRecorder
{
    QList<QPair<QString, QVariantMap>> events;

    AddRecipeViewModel::EventSink sink()
    {
        return [this](const QString &name, const QVariantMap &parameters) { events.append({name, parameters}); };
    }
    QList<QVariantMap> named(const QString &name) const
    {
        QList<QVariantMap> found;
        for (const auto &event : events)
            if (event.first == name)
                found.append(event.second);
        return found;
    }
};
