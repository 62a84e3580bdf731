/*
 * Reads the rows of one recipe query from SQLite and patches them as the store changes. A store
 * signal leads either to readAll, which replaces the list, or to readChanges, which asks the
 * history tables what was touched since m_lastTransaction and reads just those recipes. Both go
 * through readRows, which compiles the request and turns records into rows with rowOf. m_list and
 * m_keys run in parallel and m_positions maps a key to its place in both, so all three must agree
 * before a signal is emitted.
 */
#include "RecipeRowProvider.h"

#include "Data/CoreData/CompiledQuery.h"
#include "Data/CoreData/CoreDataService.h"
#include "Data/CoreData/QueryCompiler.h"
#include "Data/CoreData/SqlKeyList.h"
#include "Data/CoreData/SqliteDatabase.h"
#include "Data/CoreData/SqliteStatement.h"
#include "Data/CoreData/StoreContext.h"
#include "Data/CoreData/StoreLog.h"
#include "Data/CoreData/StoreValues.h"

#include "Coding/ReferenceDate.h"

#include <QSet>

#include <algorithm>

namespace {

// Positions of the values in rowColumns; the two orders must match, since rowOf and readRows fetch
// by these numbers.
enum Column { pk, id, created, modified, name, cookingTime, isFavorite, openCount, opened };

const QString rowColumns = QStringLiteral(
    "e.pk, e.id, e.created, e.modified, e.name, e.cookingTime, e.isFavorite, e.openCount, e.opened");

std::optional<RecipeRowViewModel> rowOf(const SqliteStatement &row)
{
    const auto uuid = StoreValues::uuid(row, id);
    const auto createdDate = StoreValues::date(row, created);
    const auto modifiedDate = StoreValues::date(row, modified);
    if (!uuid || !createdDate || !modifiedDate || row.isNull(name))
        return std::nullopt;
    Recipe recipe;
    recipe.id = *uuid;
    recipe.created = *createdDate;
    recipe.modified = *modifiedDate;
    recipe.name = row.text(name);
    recipe.cookingTime = row.int64(cookingTime);
    recipe.totalTime = recipe.cookingTime;
    recipe.isFavorite = row.int64(isFavorite) != 0;
    recipe.openCount = row.int64(openCount);
    recipe.opened = StoreValues::date(row, opened).value_or(ReferenceDate::distantPast());
    return RecipeRowViewModel::make(std::move(recipe));
}

} // namespace

RecipeRowProvider::RecipeRowProvider(CoreDataService *service, FetchRequest request, QObject *parent)
    : QObject(parent), m_service(service), m_request(std::move(request))
{
    // The entity is set here whatever the caller's request named, because rowColumns and rowOf fit
    // recipes alone.
    m_request.entityName = QStringLiteral("RecipeEntity");
    if (!m_service)
        return;
    connect(m_service, &CoreDataService::persistentContainerDidChange, this, &RecipeRowProvider::storeLoaded);
    connect(m_service, &CoreDataService::storeDidChange, this, &RecipeRowProvider::storeChanged);
    // The signal of a store that is already open may have passed, so it is read at once. No one
    // can be connected to listReplaced yet; the creator finds this first list through hasList()
    // and list().
    if (m_service->readContext())
        storeLoaded();
}

void RecipeRowProvider::storeLoaded()
{
    // A new container is a new store: nothing of the old list holds.
    if (StoreContext *context = m_service ? m_service->readContext() : nullptr)
        readAll(context->database());
}

void RecipeRowProvider::storeChanged()
{
    StoreContext *context = m_service ? m_service->readContext() : nullptr;
    if (!context)
        return;
    // Under a limit, a recipe that leaves lets in another that the history does not name, so a
    // patch could not fill the gap. Without a list, as after a failed first read, there is nothing
    // to patch.
    if (!m_hasList || m_request.fetchLimit > 0)
        readAll(context->database());
    else
        readChanges(context->database());
}

std::optional<qint64> RecipeRowProvider::lastTransaction(SqliteDatabase &database)
{
    // An aggregate without grouping gives one row even for an empty table, and coalesce turns its
    // null into 0, so no row means an error.
    SqliteStatement statement = database.prepare(QStringLiteral("SELECT coalesce(max(number), 0) FROM HistoryTransaction"));
    if (statement.step() != SqliteStatement::Step::Row) {
        StoreLog::critical(QStringLiteral("Fetch recipe rows error"), statement.error());
        return std::nullopt;
    }
    return statement.int64(0);
}

void RecipeRowProvider::readAll(SqliteDatabase &database)
{
    // The history mark first: a commit between the two reads is then read again as a
    // change, which only repeats what the list already shows.
    const std::optional<qint64> mark = lastTransaction(database);
    if (!mark)
        return;
    QList<RecipeRowViewModel> rows;
    QList<qint64> keys;
    // A list read again is about as long as before.
    rows.reserve(m_list.size());
    keys.reserve(m_list.size());
    // On failure the old list and mark stay, and the half-filled rows are dropped with these
    // locals.
    if (!readRows(database, std::nullopt, rows, keys))
        return;
    m_lastTransaction = *mark;
    setRows(std::move(rows), std::move(keys));
    m_hasList = true;
    emit listReplaced(m_list);
}

void RecipeRowProvider::readChanges(SqliteDatabase &database)
{
    const std::optional<qint64> mark = lastTransaction(database);
    if (!mark || *mark == m_lastTransaction)
        return;
    SqliteStatement statement = database.prepare(QStringLiteral(
        "SELECT DISTINCT entityName, objectKey FROM HistoryChange WHERE transactionNumber > ?1 AND transactionNumber <= ?2"));
    // The upper bound leaves commits made after the mark to the next call: with 9 held and a mark
    // of 12, transactions 10, 11 and 12 are read.
    statement.bindAll({m_lastTransaction, *mark});
    QSet<qint64> keys;
    bool categoriesChanged = false;
    const auto error = statement.forEachRow([&](const SqliteStatement &row) {
        if (row.text(0) == u"RecipeEntity")
            keys.insert(row.int64(1));
        else
            categoriesChanged = true;
    });
    if (error) {
        StoreLog::critical(QStringLiteral("Fetch recipe rows error"), *error);
        return;
    }
    // Rules may name categories: a changed category can change which recipes match.
    if ((categoriesChanged && m_request.predicate) || keys.size() > incrementalLimit) {
        readAll(database);
        return;
    }
    m_lastTransaction = *mark;
    if (keys.isEmpty())
        return;
    const QList<qint64> keyList(keys.begin(), keys.end());
    QList<RecipeRowViewModel> rows;
    QList<qint64> rowKeys;
    if (!readRows(database, keyList, rows, rowKeys))
        return;

    QList<RecipeRowViewModel> changed;
    QList<QUuid> removed;
    // Starts as every touched key and loses those the query returns. What is left was deleted, no
    // longer matches or gives no row.
    QSet<qint64> gone = keys;
    for (qsizetype at = 0; at < rows.size(); ++at) {
        const qint64 key = rowKeys.at(at);
        RecipeRowViewModel &row = rows[at];
        gone.remove(key);
        const auto held = m_positions.constFind(key);
        if (held != m_positions.constEnd()) {
            const RecipeRowViewModel &old = m_list.at(*held);
            // A key reused by a new recipe: the old one is gone.
            if (old.id() != row.id())
                removed.append(old.id());
            else if (old.sameContent(row))
                continue;
            m_list[*held] = row;
        } else {
            // The size before the append is the new row's position, so this comes first.
            m_positions.insert(key, m_list.size());
            m_list.append(row);
            m_keys.append(key);
        }
        changed.append(std::move(row));
    }
    // Ids are taken while the old rows are still held, since remove() drops them. With keys 7, 8,
    // 9 held and 8, 12 touched, if only 12 is read it goes to position 3, 8 is reported as
    // removed, and the list becomes 7, 9, 12.
    for (qint64 key : std::as_const(gone)) {
        const auto held = m_positions.constFind(key);
        if (held != m_positions.constEnd())
            removed.append(m_list.at(*held).id());
    }
    remove(gone);
    if (!changed.isEmpty() || !removed.isEmpty())
        emit rowsChanged(changed, removed);
}

void RecipeRowProvider::remove(const QSet<qint64> &keys)
{
    if (std::none_of(keys.cbegin(), keys.cend(), [this](qint64 key) { return m_positions.contains(key); }))
        return;
    QList<RecipeRowViewModel> rows;
    QList<qint64> rowKeys;
    rows.reserve(m_list.size());
    rowKeys.reserve(m_list.size());
    for (qsizetype at = 0; at < m_list.size(); ++at) {
        if (keys.contains(m_keys.at(at)))
            continue;
        rows.append(m_list.at(at));
        rowKeys.append(m_keys.at(at));
    }
    setRows(std::move(rows), std::move(rowKeys));
}

// Replaces the three containers together; `keys` must hold the key of the row at the same
// position.
void RecipeRowProvider::setRows(QList<RecipeRowViewModel> rows, QList<qint64> keys)
{
    m_list = std::move(rows);
    m_keys = std::move(keys);
    m_positions.clear();
    m_positions.reserve(m_keys.size());
    for (qsizetype at = 0; at < m_keys.size(); ++at)
        m_positions.insert(m_keys.at(at), at);
}

bool RecipeRowProvider::readRows(SqliteDatabase &database, const std::optional<QList<qint64>> &keys,
    QList<RecipeRowViewModel> &rows, QList<qint64> &rowKeys)
{
    auto compiled = QueryCompiler::compile(m_request);
    if (const QString *problem = std::get_if<QString>(&compiled)) {
        StoreLog::critical(QStringLiteral("Fetch recipe rows error"), QueryCompiler::asError(*problem));
        return false;
    }
    CompiledQuery query = std::get<CompiledQuery>(compiled);
    if (keys) {
        // The parentheses keep an OR in the rules from escaping the key test, as AND binds
        // tighter. The key list takes the last placeholder of the condition, so its argument is
        // appended last.
        query.where = QStringLiteral("(") + query.where + QStringLiteral(") AND e.pk IN (SELECT value FROM json_each(?))");
        query.arguments.emplace_back(sqlKeyList(*keys));
    }
    SqliteStatement statement = database.prepare(query.selectSql(rowColumns));
    statement.bindAll(query.selectArguments());
    const auto error = statement.forEachRow([&](const SqliteStatement &row) {
        if (auto converted = rowOf(row)) {
            rows.append(std::move(*converted));
            rowKeys.append(row.int64(pk));
        }
    });
    if (error) {
        StoreLog::critical(QStringLiteral("Fetch recipe rows error"), *error);
        return false;
    }
    return true;
}
