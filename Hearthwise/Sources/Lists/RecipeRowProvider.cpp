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

namespace {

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
    m_request.entityName = QStringLiteral("RecipeEntity");
    if (!m_service)
        return;
    connect(m_service, &CoreDataService::persistentContainerDidChange, this, &RecipeRowProvider::storeLoaded);
    connect(m_service, &CoreDataService::storeDidChange, this, &RecipeRowProvider::storeChanged);
    if (m_service->readContext())
        storeLoaded();
}

QList<RecipeRowViewModel> RecipeRowProvider::list() const
{
    QList<RecipeRowViewModel> rows;
    rows.reserve(m_order.size());
    for (qint64 key : m_order) {
        const auto found = m_rows.constFind(key);
        if (found != m_rows.constEnd())
            rows.append(*found);
    }
    return rows;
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
    if (!m_hasList || m_request.fetchLimit > 0)
        readAll(context->database());
    else
        readChanges(context->database());
}

std::optional<qint64> RecipeRowProvider::lastTransaction(SqliteDatabase &database)
{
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
    auto rows = readRows(database, std::nullopt);
    if (!mark || !rows)
        return;
    m_lastTransaction = *mark;
    m_rows.clear();
    m_order.clear();
    m_rows.reserve(rows->size());
    m_order.reserve(rows->size());
    QList<RecipeRowViewModel> list;
    list.reserve(rows->size());
    for (auto &[key, row] : *rows) {
        m_order.append(key);
        list.append(row);
        m_rows.insert(key, std::move(row));
    }
    m_hasList = true;
    emit listReplaced(list);
}

void RecipeRowProvider::readChanges(SqliteDatabase &database)
{
    const std::optional<qint64> mark = lastTransaction(database);
    if (!mark || *mark == m_lastTransaction)
        return;
    SqliteStatement statement = database.prepare(QStringLiteral(
        "SELECT DISTINCT entityName, objectKey FROM HistoryChange WHERE transactionNumber > ?1 AND transactionNumber <= ?2"));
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
    QList<qint64> keyList(keys.begin(), keys.end());
    auto rows = readRows(database, keyList);
    if (!rows)
        return;

    QList<RecipeRowViewModel> changed;
    QList<QUuid> removed;
    QSet<qint64> matching;
    for (auto &[key, row] : *rows) {
        matching.insert(key);
        const auto held = m_rows.find(key);
        if (held != m_rows.end()) {
            // A key reused by a new recipe: the old one is gone.
            if (held->id() != row.id())
                removed.append(held->id());
            else if (held->sameContent(row))
                continue;
            *held = row;
        } else {
            m_rows.insert(key, row);
            m_order.append(key);
        }
        changed.append(std::move(row));
    }
    for (qint64 key : keyList) {
        if (matching.contains(key))
            continue;
        const auto held = m_rows.find(key);
        if (held == m_rows.end())
            continue;
        removed.append(held->id());
        m_rows.erase(held);
        m_order.removeOne(key);
    }
    if (!changed.isEmpty() || !removed.isEmpty())
        emit rowsChanged(changed, removed);
}

std::optional<QList<std::pair<qint64, RecipeRowViewModel>>> RecipeRowProvider::readRows(SqliteDatabase &database,
    const std::optional<QList<qint64>> &keys)
{
    auto compiled = QueryCompiler::compile(m_request);
    if (const QString *problem = std::get_if<QString>(&compiled)) {
        StoreLog::critical(QStringLiteral("Fetch recipe rows error"), QueryCompiler::asError(*problem));
        return std::nullopt;
    }
    CompiledQuery query = std::get<CompiledQuery>(compiled);
    if (keys) {
        query.where = QStringLiteral("(") + query.where + QStringLiteral(") AND e.pk IN (SELECT value FROM json_each(?))");
        query.arguments.emplace_back(sqlKeyList(*keys));
    }
    SqliteStatement statement = database.prepare(query.selectSql(rowColumns));
    statement.bindAll(query.selectArguments());
    QList<std::pair<qint64, RecipeRowViewModel>> rows;
    const auto error = statement.forEachRow([&](const SqliteStatement &row) {
        if (auto converted = rowOf(row))
            rows.append({row.int64(pk), std::move(*converted)});
    });
    if (error) {
        StoreLog::critical(QStringLiteral("Fetch recipe rows error"), *error);
        return std::nullopt;
    }
    return rows;
}
