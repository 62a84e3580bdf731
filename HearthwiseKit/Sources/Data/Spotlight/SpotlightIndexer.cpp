/*
 * Brings the search index up to date with the store on a background queue. A commit signal or a
 * touched notice leads to schedule, which keeps at most one catchUp waiting; catchUp reads the
 * token held in the index and picks indexEverything or indexChanges, and both hand their keys to
 * write, which stores the items and the new token together. Clearing m_indexing cuts a run short
 * before its items are stored. The notice and the commit connection are set up on the indexer's
 * own thread, while m_store and m_index are used on the queue.
 */
#include "SpotlightIndexer.h"

#include "Data/CoreData/ObjectUri.h"
#include "Data/CoreData/PersistentContainer.h"
#include "Data/CoreData/PersistentHistoryTracking/PersistentHistoryFetcher.h"
#include "Data/CoreData/SqliteTransaction.h"
#include "Data/CoreData/StoreChangeNotice.h"
#include "Data/CoreData/StoreContext.h"
#include "Data/CoreData/StoreLog.h"
#include "Data/CoreData/WorkQueue.h"

#include <QFileInfo>
#include <QSet>

namespace {

const QString recipeEntity = QStringLiteral("RecipeEntity");
const QString categoryEntity = QStringLiteral("CategoryEntity");

// Collects the first column of a query's rows. A `bound` of 0 means the query has no parameter, so
// 0 cannot be passed as a key to look for.
[[nodiscard]] std::variant<QList<qint64>, SqliteError> keys(SqliteDatabase &database, const QString &sql, qint64 bound = 0)
{
    SqliteStatement statement = database.prepare(sql);
    if (bound)
        statement.bind(1, bound);
    QList<qint64> found;
    if (auto error = statement.forEachRow([&](const SqliteStatement &row) { found << row.int64(0); }))
        return *error;
    return found;
}

// Appends `key` once.
void note(QList<qint64> &list, QSet<qint64> &seen, qint64 key)
{
    // The list keeps the order of first sight and the set makes the test quick: noting 5, 3, 5
    // leaves 5, 3.
    if (!seen.contains(key)) {
        seen.insert(key);
        list << key;
    }
}

} // namespace

SpotlightIndexer::SpotlightIndexer(std::unique_ptr<SpotlightDelegate> delegate, PersistentContainer *container,
    QString indexPath)
    : m_delegate(std::move(delegate))
    , m_container(container)
    , m_indexPath(std::move(indexPath))
    , m_queue(std::make_unique<WorkQueue>(QStringLiteral("SpotlightIndexer.queue"), WorkQueue::Priority::background))
{
}

SpotlightIndexer::~SpotlightIndexer()
{
    // The order matters: the cleared flag lets a running write end at its next check, dropping the
    // notice ends its signals, and the queue goes while m_store and m_index, which its work uses,
    // still exist.
    m_indexing = false;
    m_notice.reset();
    m_queue.reset();
}

void SpotlightIndexer::startSpotlightIndexing()
{
    // The exchange lets just one of several simultaneous callers go on; starting twice has no
    // further effect.
    if (m_indexing.exchange(true))
        return;
    // The notice lives on the indexer's own thread, which has the event loop.
    QMetaObject::invokeMethod(this, &SpotlightIndexer::observe, Qt::AutoConnection);
}

void SpotlightIndexer::stopSpotlightIndexing()
{
    // Cleared at once on the calling thread, so work on the queue sees it without waiting for the
    // event loop.
    m_indexing = false;
    QMetaObject::invokeMethod(this, [this] {
        // Indexing may have been started again before this call got its turn; the notice and the
        // connection are then still wanted.
        if (m_indexing)
            return;
        m_notice.reset();
        disconnect(m_commits);
    }, Qt::AutoConnection);
}

void SpotlightIndexer::observe()
{
    // When queued from another thread, this can run after a stop or after the container is gone.
    if (!m_indexing || !m_container)
        return;
    // This program's own commits, and those of every other program through the notice file.
    disconnect(m_commits);
    // With the old connection dropped first, a second start does not make schedule run twice per
    // commit. Being queued, schedule runs from the event loop and not inside the commit's signal.
    m_commits = connect(m_container.data(), &PersistentContainer::storeDidCommit, this, &SpotlightIndexer::schedule,
        Qt::QueuedConnection);
    // An in-memory store is not shared with other programs, so it needs no notice. One left from
    // an earlier start is kept.
    if (!m_container->isInMemory() && !m_notice) {
        m_notice = std::make_unique<StoreChangeNotice>(m_container->storeLocation());
        connect(m_notice.get(), &StoreChangeNotice::touched, this, &SpotlightIndexer::schedule);
    }
    // Picks up whatever was committed while nobody was listening.
    schedule();
}

void SpotlightIndexer::schedule()
{
    // Ten commits arriving while a run waits in the queue lead to that one run. The indexing test
    // comes first, so that a call made while stopped does not leave m_scheduled set with nothing
    // queued, which would block later calls.
    if (!m_indexing || m_scheduled.exchange(true))
        return;
    m_queue->async([this] {
        // Cleared before the work, not after it: a commit that arrives during catchUp may be
        // missed by its read of the history, and must be able to queue another run.
        m_scheduled = false;
        if (m_indexing)
            catchUp();
    });
}

void SpotlightIndexer::deleteSpotlightIndex(std::function<void(const std::optional<SqliteError> &)> completion)
{
    m_queue->async([this, completion = std::move(completion)] {
        // Indexing may never have been started, so the index is opened here if needed. Indexing is
        // not stopped by this; the next catchUp finds no token and indexes the whole store.
        std::optional<SqliteError> error = m_index.isOpen() ? std::nullopt : m_index.open(m_indexPath);
        if (!error)
            error = m_index.deleteAllSearchableItems();
        if (completion)
            completion(error);
    });
}

std::variant<QStringList, SqliteError> SpotlightIndexer::searchableItemIdentifiers(const QString &text, int limit) const
{
    // A missing file gives an empty answer, while a file that fails to open gives its error. The
    // local connection below leaves m_index to the queue.
    if (!QFileInfo::exists(m_indexPath))
        return QStringList(); // nothing indexed yet
    SearchIndex index;
    if (auto error = index.open(m_indexPath, SqliteDatabase::Mode::ReadOnly))
        return *error;
    return index.search(text, limit);
}

std::optional<SqliteError> SpotlightIndexer::open()
{
    if (!m_index.isOpen()) {
        if (auto error = m_index.open(m_indexPath))
            return error;
    }
    // Made on first use and kept for later runs. Without a container there is nothing to make it
    // from, which is reported as an error below.
    if (!m_store && m_container)
        m_store = m_container->newBackgroundContext();
    if (!m_store) {
        SqliteError error;
        error.message = QStringLiteral("the store is not open");
        error.context = QStringLiteral("index");
        return error;
    }
    return std::nullopt;
}

void SpotlightIndexer::catchUp()
{
    QPointer<PersistentContainer> container = m_container;
    if (!container)
        return;
    const QString storeIdentifier = container->storeIdentifier();
    std::optional<SqliteError> error = open();
    if (!error) {
        auto token = m_index.token();
        if (const auto *failed = std::get_if<SqliteError>(&token)) {
            error = *failed;
        } else {
            const auto &current = std::get<std::optional<HistoryToken>>(token);
            // A token made for another store says nothing about this store's history, so it counts
            // as no token.
            error = current && current->storeIdentifier == storeIdentifier ? indexChanges(storeIdentifier, *current)
                                                                           : indexEverything(storeIdentifier);
        }
    }
    // No retry is queued. The token moves only together with the items, so the next run covers the
    // same ground again.
    if (error)
        StoreLog::error(QStringLiteral("Spotlight indexing failed: ") + error->description());
}

std::optional<SqliteError> SpotlightIndexer::indexEverything(const QString &storeIdentifier)
{
    SqliteDatabase &store = m_store->database();
    // One read transaction: the objects and the history number belong to one moment.
    SqliteTransaction moment(store, SqliteTransaction::Kind::read);
    if (moment.beginError())
        return moment.beginError();
    // The number is read in the same moment as the keys. A commit that falls outside this moment
    // is therefore also beyond the number, and the next indexChanges picks it up.
    auto last = PersistentHistoryFetcher::lastTransactionNumber(store);
    auto recipes = keys(store, QStringLiteral("SELECT pk FROM RecipeEntity ORDER BY pk"));
    auto categories = keys(store, QStringLiteral("SELECT pk FROM CategoryEntity ORDER BY pk"));
    std::optional<SqliteError> error;
    if (const auto *failed = std::get_if<SqliteError>(&last))
        error = *failed;
    else if (const auto *failed = std::get_if<SqliteError>(&recipes))
        error = *failed;
    else if (const auto *failed = std::get_if<SqliteError>(&categories))
        error = *failed;
    if (!error) {
        // Cleared first because write removes only objects it is told about, and entries of an
        // earlier store would stay. The clearing also drops the token, so if write fails or is
        // stopped, the next run starts from the beginning.
        if (auto cleared = m_index.deleteAllSearchableItems())
            error = cleared;
        else
            error = write(std::get<QList<qint64>>(recipes), std::get<QList<qint64>>(categories), {},
                std::get<qint64>(last), storeIdentifier);
    }
    // Only read: ending it cannot lose anything, and the index's own error comes first.
    if (const std::optional<SqliteError> ended = moment.commit(); ended && !error)
        error = ended;
    return error;
}

std::optional<SqliteError> SpotlightIndexer::indexChanges(const QString &storeIdentifier, const HistoryToken &token)
{
    SqliteDatabase &store = m_store->database();
    auto fetched = PersistentHistoryFetcher{store, std::nullopt, token}.fetch();
    if (const auto *error = std::get_if<SqliteError>(&fetched))
        return *error;
    const auto &transactions = std::get<QList<PersistentHistoryTransaction>>(fetched);
    if (transactions.isEmpty())
        return std::nullopt;
    QList<qint64> recipes, categories;
    QSet<qint64> seenRecipes, seenCategories;
    QStringList removed;
    for (const PersistentHistoryTransaction &transaction : transactions) {
        for (const PersistentHistoryTransaction::Change &change : transaction.changes) {
            const bool isRecipe = change.entityName == recipeEntity;
            // The row no longer exists, so the URI is built from the history entry alone. An
            // object changed and later deleted is in both lists; write finds no record for it and
            // makes no item.
            if (change.changeType == PersistentHistoryTransaction::ChangeType::delete_)
                removed << ObjectUri{storeIdentifier, change.entityName, change.objectKey}.url().toString();
            else if (isRecipe)
                note(recipes, seenRecipes, change.objectKey);
            else
                note(categories, seenCategories, change.objectKey);
        }
    }
    // A category's name is a keyword of every recipe filed in it.
    for (qint64 category : std::as_const(categories)) {
        // If a renamed category holds three recipes, all three are written again although they
        // have no change of their own. A recipe already noted is not added twice.
        auto filed = keys(store, QStringLiteral("SELECT recipe FROM RecipeCategoryList WHERE category = ?"), category);
        if (const auto *error = std::get_if<SqliteError>(&filed))
            return *error;
        for (qint64 recipe : std::get<QList<qint64>>(filed))
            note(recipes, seenRecipes, recipe);
    }
    return write(recipes, categories, removed, transactions.last().number, storeIdentifier);
}

std::optional<SqliteError> SpotlightIndexer::write(const QList<qint64> &recipes, const QList<qint64> &categories,
    const QStringList &removed, qint64 lastNumber, const QString &storeIdentifier)
{
    SqliteDatabase &store = m_store->database();
    QList<SearchableItem> items;
    QStringList gone = removed;
    for (const auto &[entity, objects] : {std::pair{recipeEntity, recipes}, std::pair{categoryEntity, categories}}) {
        QList<SearchableItem> list;
        // Read in runs, so that a stop (the program ending) is not kept waiting for a
        // whole collection: what was read so far is dropped, and the next start
        // indexes from the same token again.
        constexpr qsizetype run = 64;
        // For 150 objects the runs start at 0, 64 and 128, the last holding 22. A stop between
        // runs returns no error, and the token is not written.
        for (qsizetype from = 0; from < objects.size(); from += run) {
            if (!m_indexing)
                return std::nullopt;
            auto made = m_delegate->searchableItems(store, storeIdentifier, entity, objects.mid(from, run));
            if (const auto *error = std::get_if<SqliteError>(&made))
                return *error;
            list += std::get<QList<SearchableItem>>(made);
        }
        // An object without an item (deleted since, or no longer convertible) leaves the index.
        QSet<QString> present;
        for (const SearchableItem &item : list)
            present.insert(item.uniqueIdentifier);
        // The URI must be built just as the delegate builds it, or an item made above would also
        // be listed as gone.
        for (qint64 key : objects) {
            const QString uri = ObjectUri{storeIdentifier, entity, key}.url().toString();
            if (!present.contains(uri))
                gone << uri;
        }
        items += list;
    }
    // Recipes and categories go into one update, so the token never moves past a change of which
    // only one half was stored.
    if (auto error = m_index.update(items, gone, HistoryToken{lastNumber, QDateTime::currentDateTimeUtc(), storeIdentifier}))
        return error;
    // Sent only after the update succeeded, so a listener that searches in answer to it finds the
    // new items.
    emit didUpdateIndex();
    return std::nullopt;
}
