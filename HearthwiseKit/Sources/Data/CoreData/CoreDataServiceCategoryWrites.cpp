// The store service's category writes.

#include "CoreDataService.h"

#include "CategoryWriter.h"
#include "RecipeWriter.h"
#include "StoreLog.h"

#include "Coding/UuidText.h"
#include "Intents/InteractionDonations.h"

namespace {

// The interactions donated under the categories' identifiers go with them, in one
// request; the write does not wait for it.
void removeDonations(const QList<RecipeCategory> &categories)
{
    // A save that deleted nothing arrives here with an empty list, and no request goes out for it.
    if (categories.isEmpty())
        return;
    QStringList identifiers;
    for (const RecipeCategory &category : categories)
        identifiers << UuidText::toText(category.id);
    InteractionDonations::deleteWithIdentifiers(identifiers, [](const std::optional<QString> &error) {
        if (error)
            StoreLog::error(QStringLiteral("Failed to delete interactions with error ") + *error);
        else
            StoreLog::debug(QStringLiteral("Successfully deleted interactions"));
    });
}

// Names the category in the error text of a write. The text is built before the write runs,
// whether or not it is ever logged.
QString describe(const RecipeCategory &category)
{
    return QStringLiteral("RecipeCategory(id: %1, name: %2)").arg(UuidText::toText(category.id), category.name);
}

} // namespace

CoreDataService::WriteOutcome CoreDataService::replaceCategoryList(const QList<RecipeCategory> &categories)
{
    // A caller that names no read list has seen nothing it could have removed.
    return replaceCategoryList(categories, {});
}

CoreDataService::WriteOutcome CoreDataService::replaceCategoryList(const QList<RecipeCategory> &categories,
    const QList<RecipeCategory> &readList)
{
    // Only identifiers are compared, so a category renamed since it was read still counts as read.
    // With A and B in the read list, the test below answers true for B and false for a category C
    // that the caller never saw.
    QSet<QUuid> read;
    for (const RecipeCategory &category : readList)
        read.insert(category.id);
    // The set is captured by value, so the test does not depend on this function's locals.
    return writeCategoryList(categories, [read](const QUuid &id) { return read.contains(id); });
}

CoreDataService::WriteOutcome CoreDataService::writeCategoryList(const QList<RecipeCategory> &categories,
    std::function<bool(const QUuid &)> mayDelete)
{
    // Filled from inside the change by reference. That works because performWrite runs the change
    // before it returns; a queued write could not use a local this way.
    QList<RecipeCategory> deleted;
    const WriteOutcome outcome = performWrite(currentContainer(), QStringLiteral("Save category list error"),
        [&](SqliteDatabase &database) -> std::optional<SqliteError> {
            auto replaced = CategoryWriter(database).replaceList(categories, mayDelete);
            if (const SqliteError *error = std::get_if<SqliteError>(&replaced))
                return *error;
            // The list is set before the commit has gone through, so it means nothing until the
            // outcome below says saved.
            deleted = std::get<QList<RecipeCategory>>(replaced);
            return std::nullopt;
        });
    // Only a deletion that was saved takes the category's donations with it.
    if (outcome == WriteOutcome::saved)
        removeDonations(deleted);
    return outcome;
}

CoreDataService::WriteOutcome CoreDataService::replaceCategory(const RecipeCategory &category, qint64 newIndex)
{
    return performWrite(currentContainer(), QStringLiteral("Save category ") + describe(category) + QStringLiteral(" error"),
        [&](SqliteDatabase &database) { return CategoryWriter(database).write(category, newIndex); });
}

// Category changes and the recipe are written in one change on the write queue, so an error from
// either one is returned as the error of the whole change. The call returns before anything is
// written.
void CoreDataService::saveRecipe(const Recipe &recipe, const CategoryDelta &categories, WriteCompletion completion)
{
    // Shared, because this function has returned by the time the change fills the list on the
    // write queue and the completion reads it on the service's thread.
    auto deleted = std::make_shared<QList<RecipeCategory>>();
    performWriteLater(QStringLiteral("Save recipe error"),
        [recipe, categories, deleted](SqliteDatabase &database) -> std::optional<SqliteError> {
            auto applied = CategoryWriter(database).apply(categories);
            if (const SqliteError *error = std::get_if<SqliteError>(&applied))
                return *error;
            // The recipe is saved with its images, after the category changes and through the same
            // database handle.
            auto saved = RecipeWriter(database).save(recipe, true, RecipeWriter::Mode::insertOrUpdate);
            if (const SqliteError *error = std::get_if<SqliteError>(&saved))
                return *error;
            *deleted = std::get<QList<RecipeCategory>>(applied);
            return std::nullopt;
        },
        [deleted, completion = std::move(completion)](WriteOutcome outcome) {
            // Only a deletion that was saved takes the category's donations with it.
            if (outcome == WriteOutcome::saved)
                removeDonations(*deleted);
            // The caller may pass an empty completion, and calling an empty std::function would
            // throw. The donations are dealt with whether or not there is one.
            if (completion)
                completion(outcome);
        });
}
