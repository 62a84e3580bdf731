// The store service's recipe writes and the commit step that every write goes through.

#include "CoreDataService.h"

#include "SqliteDatabase.h"
#include "StoreLog.h"
#include "StoreValues.h"
#include "WorkQueue.h"

#include "Widgets/WidgetCenter.h"

namespace {

// Stands in for a database error when there is no container or context to write with, so that
// performWrite can log this case like any other failure.
SqliteError storeNotLoaded()
{
    SqliteError error;
    error.code = error.extendedCode = 21; // SQLITE_MISUSE
    error.message = QStringLiteral("the store is not loaded");
    error.context = QStringLiteral("write");
    return error;
}

} // namespace

// Returns null while no container is set. The lock is needed because the write container is reset
// on the service's thread while queued work reads it here. The returned pointer shares ownership,
// so a write that holds it keeps its container alive through a tear-down.
std::shared_ptr<PersistentContainer> CoreDataService::currentContainer() const
{
    QMutexLocker lock(&m_writeMutex);
    return m_writeContainer;
}

// Takes effect with the next save; a save that has already copied the old handler still runs that
// one.
void CoreDataService::setBeforeCommitHandler(StoreChange handler)
{
    QMutexLocker lock(&m_writeMutex);
    m_beforeCommit = std::move(handler);
}

// Returns true when something was saved, false when there was nothing to save, or the error.
// performWrite turns these into saved, unchanged and failed.
std::variant<bool, SqliteError> CoreDataService::save(StoreContext &context, const StoreChange &change,
    bool reloadWidgets)
{
    // The handler is copied under the lock and run outside it. Holding the mutex during the save
    // would block currentContainer() for the whole write, and would deadlock if the change or the
    // handler called back into it, as the mutex is not recursive.
    StoreChange beforeCommit;
    {
        QMutexLocker lock(&m_writeMutex);
        beforeCommit = m_beforeCommit;
    }
    auto saved = context.save(change, beforeCommit);
    // The alternative is tested before std::get, which throws if the variant holds an error.
    // Widgets reload only after a save that changed something.
    if (reloadWidgets && std::holds_alternative<bool>(saved) && std::get<bool>(saved))
        WidgetCenter::shared().reloadAllTimelines();
    return saved;
}

// Runs the whole write on the calling thread and returns when it is finished. Each write gets a
// context of its own. Failures are logged here, so callers see only the outcome and need not log
// again.
CoreDataService::WriteOutcome CoreDataService::performWrite(const std::shared_ptr<PersistentContainer> &container,
    const QString &errorMessage, const StoreChange &change)
{
    // A missing container and a context that could not be made end the same way, as a failed
    // write.
    std::unique_ptr<StoreContext> context = container ? container->newBackgroundContext() : nullptr;
    if (!context) {
        StoreLog::critical(errorMessage, storeNotLoaded());
        return WriteOutcome::failed;
    }
    auto saved = save(*context, change, true);
    if (const SqliteError *error = std::get_if<SqliteError>(&saved)) {
        StoreLog::critical(errorMessage, *error);
        return WriteOutcome::failed;
    }
    return std::get<bool>(saved) ? WriteOutcome::saved : WriteOutcome::unchanged;
}

void CoreDataService::performWriteLater(const QString &errorMessage, StoreChange change, WriteCompletion completion)
{
    // The container is taken now: a write handed over before a re-creation goes to the
    // store it was meant for.
    auto container = currentContainer();
    m_writeQueue->async([this, container, errorMessage, change = std::move(change), completion] {
        const WriteOutcome outcome = performWrite(container, errorMessage, change);
        // The completion is posted to the service's thread, so it runs from that thread's event
        // loop and never inside the call that asked for the write.
        if (completion)
            QMetaObject::invokeMethod(this, [completion, outcome] { completion(outcome); }, Qt::QueuedConnection);
    });
}

void CoreDataService::saveRecipe(const Recipe &recipe, bool withImages, WriteCompletion completion,
    RecipeWriter::Mode mode)
{
    performWriteLater(QStringLiteral("Save recipe error"),
        [recipe, withImages, mode](SqliteDatabase &database) -> std::optional<SqliteError> {
            // Only the error matters here; whatever else the writer returns is dropped, and
            // success becomes an empty optional.
            auto saved = RecipeWriter(database).save(recipe, withImages, mode);
            if (const SqliteError *error = std::get_if<SqliteError>(&saved))
                return *error;
            return std::nullopt;
        },
        std::move(completion));
}

// The common path of the updates to one recipe: it looks up the row key for the identifier on the
// write queue and hands it to the update, within one change. The update therefore never runs with
// a key found before the write began.
void CoreDataService::updateRecipe(const QUuid &id, const QString &errorMessage,
    std::function<std::optional<SqliteError>(SqliteDatabase &, qint64)> update, WriteCompletion completion)
{
    performWriteLater(errorMessage,
        [id, update = std::move(update)](SqliteDatabase &database) -> std::optional<SqliteError> {
            // There are three results to tell apart: an error, no such recipe, or the row's key.
            auto found = fetchFirst(id, QStringLiteral("RecipeEntity"), database);
            if (const SqliteError *error = std::get_if<SqliteError>(&found))
                return *error;
            // A recipe deleted meanwhile stays deleted: nothing is saved, nothing logged.
            const auto key = std::get<std::optional<qint64>>(found);
            return key ? update(database, *key) : std::nullopt;
        },
        std::move(completion));
}

void CoreDataService::updateRecipeOpenCount(const Recipe &recipe, WriteCompletion completion)
{
    // The caller has counted the opening already.
    const qint64 openCount = recipe.openCount;
    updateRecipe(recipe.id, QStringLiteral("Increment Recipe Open Count error"),
        [openCount](SqliteDatabase &database, qint64 key) {
            // Writes the absolute count, not an increment: a recipe passed with openCount 5 stores
            // 5, and repeating the write leaves 5. The time is the moment the write runs on the
            // queue, not the moment of the call.
            SqliteStatement statement =
                database.prepare(QStringLiteral("UPDATE RecipeEntity SET openCount = ?, opened = ? WHERE pk = ?"));
            statement.bindAll({openCount, StoreValues::dateSeconds(QDateTime::currentDateTimeUtc()), key});
            return statement.run();
        },
        std::move(completion));
}

// Stores the flag as the passed recipe carries it and does not toggle it, so the caller sets the
// new value first.
void CoreDataService::updateRecipeFavoriteState(const Recipe &recipe, WriteCompletion completion)
{
    const bool isFavorite = recipe.isFavorite;
    updateRecipe(recipe.id, QStringLiteral("Update Recipe Favorite State error"),
        [isFavorite](SqliteDatabase &database, qint64 key) {
            // The condition skips a row that already holds the value: setting 1 over 1 matches
            // nothing. IS NOT also matches a NULL column, which <> would pass over. The numbered
            // parameter ?1 is used twice but bound once.
            SqliteStatement statement = database.prepare(
                QStringLiteral("UPDATE RecipeEntity SET isFavorite = ?1 WHERE pk = ?2 AND isFavorite IS NOT ?1"));
            statement.bindAll({qint64(isFavorite), key});
            return statement.run();
        },
        std::move(completion));
}

void CoreDataService::updateRecipeCategoryList(const QUuid &recipeId, const QList<RecipeCategory> &categories,
    WriteCompletion completion)
{
    updateRecipe(recipeId, QStringLiteral("Save recipe error"),
        [categories](SqliteDatabase &database, qint64 key) {
            return RecipeWriter(database).saveCategoryLinks(key, categories);
        },
        std::move(completion));
}

void CoreDataService::updateShareSlug(const std::optional<QString> &slug, const QUuid &recipeId,
    WriteCompletion completion)
{
    updateRecipe(recipeId, QStringLiteral("Update share slug error"),
        [slug](SqliteDatabase &database, qint64 key) {
            // IS NOT compares NULL as a value: going from NULL to a slug, or from a slug to NULL,
            // matches the row, while NULL over NULL does not. With <>, the first two would never
            // be written.
            SqliteStatement statement = database.prepare(
                QStringLiteral("UPDATE RecipeEntity SET shareSlug = ?1 WHERE pk = ?2 AND shareSlug IS NOT ?1"));
            // No slug is stored as NULL, which clears the one the recipe had.
            statement.bindAll({slug ? SqlValue(*slug) : SqlValue(nullptr), key});
            return statement.run();
        },
        std::move(completion));
}

// Unlike the updates above, this runs on the calling thread and returns its outcome directly,
// without a completion.
CoreDataService::WriteOutcome CoreDataService::deleteRecipe(const Recipe &recipe)
{
    // Sections, ingredients, steps, pictures and category links go with the recipe
    // (the store's delete rules), in the same transaction.
    return performWrite(currentContainer(), QStringLiteral("Delete recipe error"),
        [id = recipe.id](SqliteDatabase &database) -> std::optional<SqliteError> {
            auto found = fetchFirst(id, QStringLiteral("RecipeEntity"), database);
            if (const SqliteError *error = std::get_if<SqliteError>(&found))
                return *error;
            const auto key = std::get<std::optional<qint64>>(found);
            // A recipe that is already gone is not an error, so deleting twice does no harm.
            if (!key)
                return std::nullopt;
            SqliteStatement statement = database.prepare(QStringLiteral("DELETE FROM RecipeEntity WHERE pk = ?"));
            statement.bind(1, *key);
            return statement.run();
        });
}
