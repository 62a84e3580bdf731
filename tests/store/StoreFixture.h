/*
 * Builds plain values with new ids and fixed dates, and carries them into a store whose loading
 * has finished. A test usually takes a service from loadedService(), then calls write() with a
 * function that passes its database to insert(). Failures come back as a null service, false or an
 * empty optional instead of ending the test here, so callers have to check them.
 */
#pragma once

// A loaded store service on a fresh store, and the least writes the read tests need.

#include "Data/CoreData/CoreDataService.h"
#include "Data/CoreData/EntityInserter.h"
#include "Data/CoreData/PersistentContainer.h"

#include "Coding/ReferenceDate.h"
#include "Coding/UuidText.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace StoreFixture {

// A service whose store is loaded: in memory unless `storeName` names a file store
// (in the test stores folder, or the app group when not testing).
inline std::unique_ptr<CoreDataService> loadedService(AppTarget target = AppTarget::tests, bool inMemory = true,
    const std::optional<QString> &storeName = std::nullopt)
{
    auto service = std::make_unique<CoreDataService>(target);
    // The spy is connected before the setup begins. wait() counts only signals that arrive while
    // it runs, so the change has to be announced from the event loop after the setup call returns;
    // without it the caller gets null after five seconds.
    QSignalSpy loaded(service.get(), &CoreDataService::persistentContainerDidChange);
    service->setupNewPersistentContainer(false, inMemory, storeName);
    if (!loaded.wait(5000))
        return nullptr;
    return service;
}

// Writes through a new background context, as another part of the program would.
inline bool write(CoreDataService &service, const std::function<std::optional<SqliteError>(SqliteDatabase &)> &change)
{
    auto context = service.persistentContainer()->newBackgroundContext();
    if (!context)
        return false;
    // The change reports success by returning no error, so an empty optional becomes true for the
    // caller.
    const auto error = context->write(change);
    if (error)
        qWarning() << "write failed:" << error->description();
    return !error;
}

inline QDateTime date(int day)
{
    // Whole days from a fixed epoch keep the order by date repeatable: day 1 is before day 2
    // whenever the test runs.
    return ReferenceDate::epoch().addDays(day);
}

inline Recipe recipe(const QString &name, int createdDay = 0)
{
    Recipe recipe;
    recipe.id = QUuid::createUuid();
    recipe.name = name;
    recipe.created = date(createdDay);
    recipe.modified = date(createdDay);
    // Kept apart from the creation day, so a new recipe does not look recently opened.
    recipe.opened = ReferenceDate::distantPast();
    return recipe;
}

inline Recipe::IngredientSection section(const QStringList &lines, const std::optional<QString> &title = std::nullopt)
{
    QList<Recipe::IngredientSection::Ingredient> list;
    for (const QString &line : lines)
        list.append(Recipe::IngredientSection::Ingredient(line));
    return Recipe::IngredientSection(title, list);
}

inline RecipeCategory category(const QString &name)
{
    return RecipeCategory(QUuid::createUuid(), name, RecipeCategory::defaultCategoryColorHex,
        RecipeCategory::ImageKind::emoji(QStringLiteral("🍰")), false, 0);
}

inline RecipeCategory smartCategory(const QString &name, const CategoryPredicate &predicate)
{
    return RecipeCategory(QUuid::createUuid(), RecipeCategory::defaultSmartCategoryType(), name,
        RecipeCategory::defaultCategoryColorHex, RecipeCategory::defaultCategoryImage(), false, 0, predicate);
}

inline std::optional<SqliteError> insert(SqliteDatabase &database, const QList<RecipeCategory> &categories,
    const QList<Recipe> &recipes, bool withImages = true)
{
    // Categories go in before recipes, so the rows a recipe's categoryList refers to already
    // exist. The list index is passed along as the category's position. The first error ends the
    // function, which undoes nothing itself.
    for (qsizetype i = 0; i < categories.size(); ++i) {
        auto inserted = EntityInserter::insertCategory(database, categories[i], i);
        if (auto *error = std::get_if<SqliteError>(&inserted))
            return *error;
    }
    for (const Recipe &recipe : recipes) {
        auto inserted = EntityInserter::insertRecipe(database, recipe, withImages);
        if (auto *error = std::get_if<SqliteError>(&inserted))
            return *error;
    }
    return std::nullopt;
}

// Waits for an asynchronous read's completion (delivered on this, the main thread).
template <typename Result, typename Start>
std::optional<Result> await(Start start)
{
    // Result cannot be deduced from the start function, so callers name it explicitly. A
    // completion called at once also works, since the value is then set before the wait first
    // looks; after five seconds without one the answer is empty.
    std::optional<Result> result;
    start([&](const Result &value) { result = value; });
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 5000))
        return std::nullopt;
    return result;
}

inline QStringList names(const QList<Recipe> &recipes)
{
    // Keeps order and duplicates, so comparing the names also checks the sorting.
    QStringList list;
    for (const Recipe &recipe : recipes)
        list << recipe.name;
    return list;
}

} // namespace StoreFixture
