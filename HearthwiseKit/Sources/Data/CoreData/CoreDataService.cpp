/*
 * Answers reads of recipes and categories from the SQLite store and switches the service to a
 * newly loaded container. Synchronous reads pass through readNow(), which picks a connection by
 * the calling thread. Asynchronous ones run as jobs on m_queue, through readLater() or
 * loadCategoryRecipes(), and post what follows back to the service's thread. Both kinds share
 * helpers that take the database as an argument, so a helper must use that connection and not look
 * for one. adoptContainer() has to run before main-thread reads find anything; afterwards
 * checkForStoreChange() compares data versions to decide when to announce a change.
 */
#include "CoreDataService.h"
#include "CoreDataServiceQueueState.h"

#include "CategoryEntityReader.h"
#include "EntityCount.h"
#include "ObjectUri.h"
#include "QueryCompiler.h"
#include "RecipeEntityReader.h"
#include "SourceUrlLookup.h"
#include "SqliteDatabase.h"
#include "StoreChangeNotice.h"
#include "StoreLog.h"
#include "StoreValues.h"
#include "WorkQueue.h"

#include "Environment/AppEnvironment.h"
#include "Settings/UserDefaults.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace {

// Without an application object the answer is false, and readNow() then takes its queue path.
bool isMainThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Builds by hand the query the entity readers expect, without QueryCompiler. For key 7 in
// RecipeEntity, selectSql() gives "... FROM RecipeEntity AS e WHERE e.pk = ? ORDER BY e.pk" with 7
// as the one argument; the limit stays 0, so no LIMIT parameter follows.
CompiledQuery byKey(const QString &table, qint64 key)
{
    CompiledQuery query;
    query.table = table;
    query.where = QStringLiteral("e.pk = ?");
    query.arguments.emplace_back(key);
    return query;
}

} // namespace


const Event<void> &CoreDataService::Events::persistentContainerDidChange()
{
    // Created on the first call and shared by every service in the process; C++ makes this
    // initialization thread-safe.
    static const Event<void> event(QStringLiteral("CoreDataService.persistentContainerDidChange"));
    return event;
}

CoreDataService::CoreDataService(AppTarget target, QObject *parent)
    : QObject(parent)
    , m_target(target)
    , m_isFirstLoad(true, QStringLiteral("CoreData.isFirstLoad"), UserDefaults::shared())
    , m_queueState(std::make_shared<QueueState>())
    , m_writeQueue(std::make_unique<WorkQueue>(QStringLiteral("CoreDataService.writeQueue")))
    , m_queue(std::make_unique<WorkQueue>(QStringLiteral("CoreDataService.queue")))
{
}

CoreDataService::~CoreDataService()
{
    // Lowered before the queue goes, so that read jobs not yet begun return at once instead of
    // using a service that is being destroyed. Jobs hold their own reference to the queue state,
    // so the flag outlives the service if need be.
    m_queueState->alive = false;
    m_queue.reset();
}

// The pointer comes from the current container. Ask again rather than keep it across
// adoptContainer(), which replaces that container.
StoreContext *CoreDataService::readContext() const
{
    return m_container ? m_container->viewContext() : nullptr;
}

// Makes `container` the current one; it must not be null, as it is dereferenced without a test.
// Listeners are told last, when the read context, the write container and the data version already
// belong to the new store.
void CoreDataService::adoptContainer(std::shared_ptr<PersistentContainer> container)
{
    // The old watcher goes first, so it cannot report touches for the previous store. With an
    // in-memory container the member then simply stays empty.
    m_changeNotice.reset();
    m_container = std::move(container);
    {
        // The write queue reads this copy of the pointer from its own thread, hence the lock,
        // which is held for the assignment alone.
        QMutexLocker lock(&m_writeMutex);
        m_writeContainer = m_container;
    }
    // Queued, so the check runs from this service's event loop and not inside the commit that
    // raised the signal.
    connect(m_container.get(), &PersistentContainer::storeDidCommit, this, &CoreDataService::checkForStoreChange,
        Qt::QueuedConnection);
    if (!m_container->isInMemory()) {
        m_changeNotice = std::make_unique<StoreChangeNotice>(m_container->storeLocation());
        connect(m_changeNotice.get(), &StoreChangeNotice::touched, this, &CoreDataService::checkForStoreChange);
    }
    // The starting point for checkForStoreChange(): what was committed before this moment does not
    // count as a change.
    m_dataVersion = m_container->viewContext()->database().dataVersion();
    startSpotlightIndexingIfDue();
    emit persistentContainerDidChange();
    Events::persistentContainerDidChange().post();
}

// One commit can lead here twice, through the container's signal and through the notice file. If
// the version went from 7 to 8, the first call stores 8 and emits, and the second finds 8 and
// returns.
void CoreDataService::checkForStoreChange()
{
    StoreContext *context = readContext();
    if (!context)
        return;
    // A touch of the notice file is only a hint; the store's data version says whether
    // another connection really committed since the last look.
    const qint64 version = context->database().dataVersion();
    if (version == m_dataVersion)
        return;
    // Stored before the signal, so a slot that leads back into this check does not announce the
    // same version again.
    m_dataVersion = version;
    emit storeDidChange();
}

// In both branches `read` has finished when this returns, which is what lets callers capture their
// local variables by reference. When it returns false, `read` was not called and those variables
// keep their initial values.
bool CoreDataService::readNow(const std::function<void(SqliteDatabase &)> &read)
{
    if (isMainThread()) {
        StoreContext *context = readContext();
        if (!context)
            return false;
        read(context->database());
        return true;
    }
    bool done = false;
    auto state = m_queueState;
    m_queue->sync([&] {
        // Tested inside the job because the connection belongs to the queue; the calling thread
        // must not look at it.
        if (state->connection) {
            read(state->connection->database());
            done = true;
        }
    });
    return done;
}

// `read` runs on the queue's thread and `deliver` on the service's, so whatever `read` captures
// must be usable off the main thread. `deliver` also runs when there is no connection, with
// `fallback` as its result.
template <typename Result>
void CoreDataService::readLater(std::function<Result(SqliteDatabase &)> read, Result fallback,
    std::function<void(const Result &)> deliver)
{
    // The job owns a reference to the state, so it can test `alive` without touching `this`.
    auto state = m_queueState;
    m_queue->async([this, state, read = std::move(read), fallback = std::move(fallback), deliver = std::move(deliver)] {
        // A service released meanwhile gets no completion.
        if (!state->alive)
            return;
        // The connection is looked up when the job runs, not when it was asked for, so a read
        // queued behind the load finds the store open.
        Result result = state->connection ? read(state->connection->database()) : fallback;
        // With `this` as the context object, Qt drops the posted call if the service is destroyed
        // before it is delivered.
        QMetaObject::invokeMethod(
            this, [deliver, result = std::move(result)] { deliver(result); }, Qt::QueuedConnection);
    });
}

// Has three outcomes: a key, an empty optional when no row has the id, or the error. Callers must
// test for the error before they take the optional out of the variant.
std::variant<std::optional<qint64>, SqliteError> CoreDataService::fetchFirst(const QUuid &id,
    const QString &entityName, SqliteDatabase &database)
{
    // A table name cannot be a bound parameter and is pasted into the SQL text below, so just
    // these two names are let through.
    if (entityName != QLatin1String("RecipeEntity") && entityName != QLatin1String("CategoryEntity"))
        return QueryCompiler::asError(QStringLiteral("no entity \"%1\" in the store").arg(entityName));
    // Several rows may share an id, and the lowest key wins: with keys 4 and 9 the answer is 4
    // each time.
    SqliteStatement statement = database.prepare(
        QStringLiteral("SELECT pk FROM %1 WHERE id = ? ORDER BY pk LIMIT 1").arg(entityName));
    statement.bind(1, StoreValues::uuidBytes(id));
    switch (statement.step()) {
    case SqliteStatement::Step::Row:
        return std::optional<qint64>(statement.int64(0));
    case SqliteStatement::Step::Done:
        return std::optional<qint64>();
    case SqliteStatement::Step::Error:
        break;
    }
    return statement.error();
}

// A read error and a missing row both come back as an absent recipe. The log tells them apart: an
// error is written there if `errorMessage` is not empty, a missing row is not.
std::optional<Recipe> CoreDataService::readRecipeByKey(SqliteDatabase &database, qint64 key,
    RecipeLoadStrategy strategy, const QString &errorMessage)
{
    QList<Recipe> recipes;
    if (auto error = RecipeEntityReader(database).read(byKey(QStringLiteral("RecipeEntity"), key), strategy, recipes)) {
        if (!errorMessage.isEmpty())
            StoreLog::critical(errorMessage, *error);
        return std::nullopt;
    }
    return recipes.isEmpty() ? std::nullopt : std::optional<Recipe>(recipes.first());
}

// Follows the same contract as readRecipeByKey(), including the empty message that turns logging
// off.
std::optional<RecipeCategory> CoreDataService::readCategoryByKey(SqliteDatabase &database, qint64 key,
    const QString &errorMessage)
{
    QList<RecipeCategory> categories;
    if (auto error = CategoryEntityReader(database).read(byKey(QStringLiteral("CategoryEntity"), key), categories)) {
        if (!errorMessage.isEmpty())
            StoreLog::critical(errorMessage, *error);
        return std::nullopt;
    }
    return categories.isEmpty() ? std::nullopt : std::optional<RecipeCategory>(categories.first());
}

// A result of 0 may mean an empty store, a store that is not loaded or a failed count. Where the
// difference matters, use countRecords(), which delivers an error for the last two.
qint64 CoreDataService::numberOfAllRecipes()
{
    qint64 count = 0;
    readNow([&](SqliteDatabase &database) {
        FetchRequest request;
        request.entityName = QStringLiteral("RecipeEntity");
        auto counted = EntityCount::count(database, request);
        if (const SqliteError *error = std::get_if<SqliteError>(&counted))
            StoreLog::critical(QStringLiteral("Get Recipe Count error"), *error);
        else
            count = std::get<qint64>(counted);
    });
    return count;
}

std::optional<QUuid> CoreDataService::recipeIdWithSourceUrl(const QUrl &url)
{
    std::optional<QUuid> found;
    readNow([&](SqliteDatabase &database) { found = SourceUrlLookup::find(database, url); });
    return found;
}

// A primary key has meaning within one table of one store: key 5 from another store would name an
// unrelated row here. So the entity and the store identifier must both match before the key is
// handed out. The identifier's letter case is ignored.
std::optional<qint64> CoreDataService::keyOfUri(const QUrl &objectUri, const QString &entityName)
{
    const auto parsed = ObjectUri::parse(objectUri);
    // The order matters: the first two tests guard the dereferences of `parsed` and m_container
    // that follow.
    if (!parsed || !m_container || parsed->entityName != entityName
        || parsed->storeIdentifier.compare(m_container->storeIdentifier(), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return parsed->primaryKey;
}

std::optional<Recipe> CoreDataService::loadRecipe(const QUrl &objectUri)
{
    std::optional<Recipe> recipe;
    const auto key = keyOfUri(objectUri, QStringLiteral("RecipeEntity"));
    if (key) {
        // A deleted object simply has no row any more: absence, nothing logged.
        readNow([&](SqliteDatabase &database) {
            // The empty message turns off logging in readRecipeByKey().
            recipe = readRecipeByKey(database, *key, RecipeLoadStrategy::full, {});
        });
    }
    return recipe;
}

std::optional<RecipeCategory> CoreDataService::loadCategory(const QUrl &objectUri)
{
    std::optional<RecipeCategory> category;
    const auto key = keyOfUri(objectUri, QStringLiteral("CategoryEntity"));
    if (key)
        readNow([&](SqliteDatabase &database) { category = readCategoryByKey(database, *key, {}); });
    return category;
}

// Takes just the id from `recipe` and reads everything else afresh, first from id to key and then
// from key to object.
std::optional<Recipe> CoreDataService::loadRecipe(const Recipe &recipe, RecipeLoadStrategy strategy)
{
    std::optional<Recipe> loaded;
    readNow([&](SqliteDatabase &database) {
        const QString message = QStringLiteral("Load Recipe error");
        auto found = fetchFirst(recipe.id, QStringLiteral("RecipeEntity"), database);
        if (const SqliteError *error = std::get_if<SqliteError>(&found)) {
            StoreLog::critical(message, *error);
            return;
        }
        // The condition asks whether a key is present, not whether it is nonzero. Without one,
        // `loaded` stays empty and nothing is logged.
        if (const auto key = std::get<std::optional<qint64>>(found))
            loaded = readRecipeByKey(database, *key, strategy, message);
    });
    return loaded;
}

void CoreDataService::loadRecipe(const QUuid &id, RecipeLoadStrategy strategy,
    std::function<void(const std::optional<Recipe> &)> completion)
{
    // Finding the key and reading the recipe happen in one job, on the same connection.
    readLater<std::optional<Recipe>>(
        [this, id, strategy](SqliteDatabase &database) -> std::optional<Recipe> {
            const QString message = QStringLiteral("Load Recipe error");
            auto found = fetchFirst(id, QStringLiteral("RecipeEntity"), database);
            if (const SqliteError *error = std::get_if<SqliteError>(&found)) {
                StoreLog::critical(message, *error);
                return std::nullopt;
            }
            const auto key = std::get<std::optional<qint64>>(found);
            return key ? readRecipeByKey(database, *key, strategy, message) : std::nullopt;
        },
        std::nullopt, std::move(completion));
}

// Fetches the one picture through a join on the recipe's id, without building a Recipe. If several
// rows match, the image with the lowest key is taken.
std::optional<QByteArray> CoreDataService::loadThumbnail(const Recipe &recipe)
{
    std::optional<QByteArray> image;
    readNow([&](SqliteDatabase &database) {
        SqliteStatement statement = database.prepare(QStringLiteral(
            "SELECT i.image FROM ImageEntity AS i JOIN RecipeEntity AS r ON r.pk = i.recipe "
            "WHERE i.kind = ? AND r.id = ? ORDER BY i.pk LIMIT 1"));
        // Parameters are numbered from 1, while the result column read below is numbered from 0.
        statement.bind(1, QStringLiteral("thumbnail"));
        statement.bind(2, StoreValues::uuidBytes(recipe.id));
        switch (statement.step()) {
        case SqliteStatement::Step::Row:
            image = statement.optionalBlob(0);
            break;
        // A recipe without a thumbnail is an ordinary case: the result stays absent and nothing is
        // logged.
        case SqliteStatement::Step::Done:
            break;
        case SqliteStatement::Step::Error:
            StoreLog::critical(QStringLiteral("Load Thumbnail error"), statement.error());
        }
    });
    return image;
}

void CoreDataService::loadRecipeList(const RecipeCategory &category, const Sort &sort, qint64 limit,
    RecipeLoadStrategy strategy, std::function<void(const QList<Recipe> &)> completion)
{
    // The arguments are captured by value, since the caller's references may be gone when the job
    // runs.
    readLater<QList<Recipe>>(
        [category, sort, limit, strategy](SqliteDatabase &database) {
            return readRecipeList(database, category, sort, limit, strategy);
        },
        {}, std::move(completion));
}

QList<Recipe> CoreDataService::readRecipeList(SqliteDatabase &database, const RecipeCategory &category,
    const Sort &sort, qint64 limit, RecipeLoadStrategy strategy)
{
    // The call's limit and order replace those of a smart category's rules.
    FetchRequest request = category.nsFetchRequest();
    request.fetchLimit = limit;
    // Rows that tie on this single descriptor still have a fixed order, because
    // CompiledQuery::selectSql() appends the primary key.
    request.sortDescriptors = {sort.sortDescriptor()};
    auto result = readRecipes(database, request, strategy);
    // Callers get an empty list both for an error and for a category without recipes; the log
    // entry marks the error.
    if (const SqliteError *error = std::get_if<SqliteError>(&result)) {
        StoreLog::critical(QStringLiteral("Load Recipe list error"), *error);
        return {};
    }
    return std::get<QList<Recipe>>(std::move(result));
}

// Does not use readLater(), because `work` has to run on the queue too. `sortOf` and `work` are
// both called on the queue's thread and must not touch objects that belong to the main thread.
// `work` is called even when the store is not loaded, with an absent category and an empty list.
void CoreDataService::loadCategoryRecipes(const QUuid &id, std::function<Sort(const RecipeCategory &)> sortOf,
    qint64 limit, RecipeLoadStrategy strategy, CategoryRecipesWork work)
{
    auto state = m_queueState;
    m_queue->async([this, state, id, sortOf = std::move(sortOf), limit, strategy, work = std::move(work)] {
        // A service released meanwhile gets no completion.
        if (!state->alive)
            return;
        std::optional<RecipeCategory> category;
        QList<Recipe> recipes;
        if (state->connection) {
            SqliteDatabase &database = state->connection->database();
            category = readCategory(database, id);
            // `sortOf` is asked only about a category that was found.
            if (category)
                recipes = readRecipeList(database, *category, sortOf(*category), limit, strategy);
        }
        // An empty function from `work` means there is nothing to do on the main thread, and
        // nothing is posted.
        if (std::function<void()> next = work(category, recipes))
            QMetaObject::invokeMethod(this, std::move(next), Qt::QueuedConnection);
    });
}

QList<RecipeCategory> CoreDataService::countedStaticCategories(SqliteDatabase &database,
    const QList<RecipeCategory> &categories, const QString &errorMessage)
{
    QList<RecipeCategory> counted = categories;
    for (RecipeCategory &category : counted) {
        auto count = EntityCount::count(database, category.nsFetchRequest());
        if (const SqliteError *error = std::get_if<SqliteError>(&count)) {
            // The ones not counted keep the count of their definition.
            StoreLog::critical(errorMessage, *error);
            // The first failure ends the counting. If the first of two categories fails, the
            // second is not tried and both keep the count they came with.
            break;
        }
        category.numberOfRecipes = std::get<qint64>(count);
    }
    return counted;
}

// Delivers the stored categories by ascending index, followed by the new and favorite ones. If the
// store is not loaded, the list is empty, without even those two.
void CoreDataService::loadAllCategoryList(std::function<void(const QList<RecipeCategory> &)> completion)
{
    readLater<QList<RecipeCategory>>(
        [this](SqliteDatabase &database) {
            QList<RecipeCategory> categories;
            FetchRequest request;
            request.entityName = QStringLiteral("CategoryEntity");
            request.sortDescriptors = {SortDescriptor{QStringLiteral("index"), true}};
            auto compiled = QueryCompiler::compile(request);
            // The request is fixed, so it is expected to compile: std::get would throw if a
            // changed request no longer did.
            if (auto error = CategoryEntityReader(database).read(std::get<CompiledQuery>(compiled), categories)) {
                StoreLog::critical(QStringLiteral("Load Category List error"), *error);
                // Drops rows read before the error, so no partial list is shown; the static
                // categories are still added.
                categories.clear();
            }
            categories += countedStaticCategories(database, {RecipeCategory::new_(), RecipeCategory::favorite()},
                QStringLiteral("Load Favorite Category error"));
            return categories;
        },
        {}, std::move(completion));
}

void CoreDataService::loadCategory(const QUuid &id,
    std::function<void(const std::optional<RecipeCategory> &)> completion)
{
    readLater<std::optional<RecipeCategory>>(
        [this, id](SqliteDatabase &database) { return readCategory(database, id); }, std::nullopt,
        std::move(completion));
}

// The static categories are searched first, since they are defined in code and need no row of
// their own. A stored category with the same id would therefore not be reached.
std::optional<RecipeCategory> CoreDataService::readCategory(SqliteDatabase &database, const QUuid &id)
{
    const QString message = QStringLiteral("Load Category List error");
    for (const RecipeCategory &staticCategory : RecipeCategory::staticCategories()) {
        if (staticCategory.id != id)
            continue;
        auto count = EntityCount::count(database, staticCategory.nsFetchRequest());
        if (const SqliteError *error = std::get_if<SqliteError>(&count)) {
            StoreLog::critical(message, *error);
            // Here a failed count makes the whole category absent, unlike
            // countedStaticCategories(), which keeps it uncounted.
            return std::nullopt;
        }
        // The count goes into a copy, which leaves the shared loop value unchanged.
        RecipeCategory counted = staticCategory;
        counted.numberOfRecipes = std::get<qint64>(count);
        return counted;
    }
    auto found = fetchFirst(id, QStringLiteral("CategoryEntity"), database);
    if (const SqliteError *error = std::get_if<SqliteError>(&found)) {
        StoreLog::critical(message, *error);
        return std::nullopt;
    }
    const auto key = std::get<std::optional<qint64>>(found);
    return key ? readCategoryByKey(database, *key, message) : std::nullopt;
}

std::optional<QUrl> CoreDataService::objectUri(const QString &entityName, const QUuid &id)
{
    std::optional<QUrl> uri;
    readNow([&](SqliteDatabase &database) {
        auto found = fetchFirst(id, entityName, database);
        // Three levels are unwrapped here: `key` is null if the lookup failed, `*key` is empty if
        // no row has the id, and `**key` is the number itself. An entity name that fetchFirst()
        // rejects also ends as an absent URI.
        if (const auto *key = std::get_if<std::optional<qint64>>(&found); key && *key && m_container)
            uri = ObjectUri{m_container->storeIdentifier(), entityName, **key}.url();
    });
    return uri;
}

void CoreDataService::fetchRecipes(const FetchRequest &request, RecipeLoadStrategy strategy,
    std::function<void(const std::variant<QList<Recipe>, SqliteError> &)> completion)
{
    using Result = std::variant<QList<Recipe>, SqliteError>;
    // With no store loaded the completion gets an empty list, not an error, unlike countRecords().
    readLater<Result>(
        [request, strategy](SqliteDatabase &database) { return readRecipes(database, request, strategy); },
        QList<Recipe>(), std::move(completion));
}

// Nothing is logged here: the error goes back to the caller, which logs it (readRecipeList()) or
// passes it on (fetchRecipes()).
std::variant<QList<Recipe>, SqliteError> CoreDataService::readRecipes(SqliteDatabase &database,
    const FetchRequest &request, RecipeLoadStrategy strategy)
{
    auto compiled = QueryCompiler::compile(request);
    // A compile problem is plain text; it is turned into a SqliteError so that callers have one
    // error type to handle.
    if (const QString *problem = std::get_if<QString>(&compiled))
        return QueryCompiler::asError(*problem);
    QList<Recipe> recipes;
    if (auto error = RecipeEntityReader(database).read(std::get<CompiledQuery>(compiled), strategy, recipes))
        return *error;
    return recipes;
}

void CoreDataService::countRecords(const FetchRequest &request,
    std::function<void(const std::variant<qint64, SqliteError> &)> completion)
{
    using Result = std::variant<qint64, SqliteError>;
    readLater<Result>(
        [request](SqliteDatabase &database) -> Result { return EntityCount::count(database, request); },
        // No number at all rather than a zero that was never counted.
        QueryCompiler::asError(QStringLiteral("the store is not loaded")), std::move(completion));
}

void CoreDataService::fetchCategories(const FetchRequest &request,
    std::function<void(const std::variant<QList<RecipeCategory>, SqliteError> &)> completion)
{
    using Result = std::variant<QList<RecipeCategory>, SqliteError>;
    // The return type is spelled out because the lambda returns errors and a list, which have no
    // common deduced type.
    readLater<Result>(
        [request](SqliteDatabase &database) -> Result {
            auto compiled = QueryCompiler::compile(request);
            if (const QString *problem = std::get_if<QString>(&compiled))
                return QueryCompiler::asError(*problem);
            QList<RecipeCategory> categories;
            if (auto error = CategoryEntityReader(database).read(std::get<CompiledQuery>(compiled), categories))
                return *error;
            return categories;
        },
        QList<RecipeCategory>(), std::move(completion));
}
