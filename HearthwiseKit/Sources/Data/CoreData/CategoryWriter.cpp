/*
 * Stores categories column by column, so that a value already in place causes no write. write()
 * finds or creates the row through entityKey() and then sends each value through update(). The two
 * list operations build on it: replaceList() takes a full list and deletes what may be deleted,
 * while apply() makes only the changes in a delta. Both read the stored list before changing
 * anything and return at the first error, with earlier changes left to the caller's transaction.
 */
#include "CategoryWriter.h"

#include "CategoryEntityReader.h"
#include "CoreDataService.h"
#include "QueryCompiler.h"
#include "SqliteDatabase.h"
#include "StoreValues.h"

#include "Coding/JsonCoding.h"

#include <QSet>

CategoryWriter::CategoryWriter(SqliteDatabase &database)
    : m_database(database)
{
}

// Answers the primary key of the category's row, inserting a row if none has its identifier. A new
// row holds only identifier and type; write() fills in the rest.
std::variant<qint64, SqliteError> CategoryWriter::entityKey(const RecipeCategory &category)
{
    auto found = CoreDataService::fetchFirst(category.id, QStringLiteral("CategoryEntity"), m_database);
    if (const SqliteError *error = std::get_if<SqliteError>(&found))
        return *error;
    if (const auto key = std::get<std::optional<qint64>>(found))
        return *key;
    // The identifier and the kind are written once, when the row is made.
    SqliteStatement insert = m_database.prepare(QStringLiteral("INSERT INTO CategoryEntity(id, smartType) VALUES (?, ?)"));
    insert.bindAll({StoreValues::uuidBytes(category.id),
        category.smartType ? SqlValue(*category.smartType) : SqlValue(nullptr)});
    if (auto error = insert.run())
        return *error;
    return m_database.lastInsertRowId();
}

std::optional<SqliteError> CategoryWriter::update(qint64 key, const char *column, const SqlValue &value)
{
    // IS NOT treats NULL as a value to compare, so a new row's empty columns are filled, where <>
    // would skip them. If the value is already stored, no row matches and nothing is written.
    SqliteStatement statement = m_database.prepare(
        QStringLiteral("UPDATE CategoryEntity SET \"%1\" = ?1 WHERE pk = ?2 AND \"%1\" IS NOT ?1")
            .arg(QLatin1String(column)));
    statement.bindAll({value, key});
    return statement.run();
}

std::optional<SqliteError> CategoryWriter::write(const RecipeCategory &category, qint64 index)
{
    auto found = entityKey(category);
    if (const SqliteError *error = std::get_if<SqliteError>(&found))
        return *error;
    const qint64 key = std::get<qint64>(found);
    if (auto error = update(key, "index", index))
        return error;
    if (auto error = update(key, "isHidden", qint64(category.isHidden)))
        return error;
    if (category.smartType) {
        // Runs on every write of a smart category, so recipes stored since the last one get their
        // link too; OR IGNORE skips links that exist already.
        SqliteStatement link = m_database.prepare(QStringLiteral(
            "INSERT OR IGNORE INTO RecipeSmartCategoryList(recipe, category) SELECT pk, ? FROM RecipeEntity"));
        link.bind(1, key);
        if (auto error = link.run())
            return error;
        // Stops before name, colour, picture and rules, which a static category takes from its
        // definition.
        if (category.isStatic())
            return std::nullopt;
    }
    if (auto error = update(key, "name", category.name))
        return error;
    if (auto error = update(key, "colorHex", qint64(category.colorHex)))
        return error;
    if (auto error = update(key, "imageInfo", category.image.toJSON()))
        return error;
    // Encoding can fail before any SQL runs; the failure is turned into an SqliteError so that
    // callers handle one error type.
    if (category.smartType && category.smartPredicate) {
        auto json = JsonCoding::encode(*category.smartPredicate);
        if (!json)
            return QueryCompiler::asError(json.error().toString());
        if (auto error = update(key, "smartPredicate", *json))
            return error;
    }
    return std::nullopt;
}

// Holds only rows that convert to a category. Unreadable rows are missing here, and so neither
// replaceList() nor apply() can pick them for deletion.
std::variant<QList<RecipeCategory>, SqliteError> CategoryWriter::storedList()
{
    FetchRequest request;
    request.entityName = QStringLiteral("CategoryEntity");
    request.sortDescriptors = {SortDescriptor{QStringLiteral("index"), true}};
    QList<RecipeCategory> stored;
    if (auto error = CategoryEntityReader(m_database).read(std::get<CompiledQuery>(QueryCompiler::compile(request)),
            stored))
        return *error;
    return stored;
}

// Deletes one row per call, the oldest with this identifier. Two readable rows sharing an
// identifier appear twice in the stored list, so each gets its own call.
std::optional<SqliteError> CategoryWriter::remove(const RecipeCategory &category)
{
    SqliteStatement remove = m_database.prepare(QStringLiteral(
        "DELETE FROM CategoryEntity WHERE pk = (SELECT pk FROM CategoryEntity WHERE id = ? ORDER BY pk LIMIT 1)"));
    remove.bind(1, StoreValues::uuidBytes(category.id));
    return remove.run();
}

// With Soup, Cake and Bread stored and the list Bread, Soup, Cake is deleted if mayDelete allows
// it, Bread gets index 0 and Soup index 1. If it does not, Cake keeps its row and its old index.
std::variant<QList<RecipeCategory>, SqliteError> CategoryWriter::replaceList(const QList<RecipeCategory> &categories,
    const std::function<bool(const QUuid &)> &mayDelete)
{
    auto read = storedList();
    if (const SqliteError *error = std::get_if<SqliteError>(&read))
        return *error;
    QSet<QUuid> listed;
    for (const RecipeCategory &category : categories)
        listed.insert(category.id);
    QList<RecipeCategory> deleted;
    for (const RecipeCategory &category : std::as_const(std::get<QList<RecipeCategory>>(read))) {
        // mayDelete is asked last, only about categories that are neither listed nor static.
        if (listed.contains(category.id) || category.isStatic() || !mayDelete(category.id))
            continue;
        if (auto error = remove(category))
            return *error;
        deleted.append(category);
    }
    for (qsizetype i = 0; i < categories.size(); ++i) {
        if (auto error = write(categories[i], i))
            return *error;
    }
    return deleted;
}

std::variant<QList<RecipeCategory>, SqliteError> CategoryWriter::apply(const CategoryDelta &delta)
{
    auto read = storedList();
    if (const SqliteError *error = std::get_if<SqliteError>(&read))
        return *error;
    const QList<RecipeCategory> &stored = std::get<QList<RecipeCategory>>(read);
    QSet<QUuid> storedIds;
    for (const RecipeCategory &category : stored)
        storedIds.insert(category.id);

    QList<RecipeCategory> deleted;
    for (const RecipeCategory &category : stored) {
        // Static categories are passed over for renames as well as deletions.
        if (category.isStatic())
            continue;
        // Deletion is tested first, so a category both deleted and renamed in one delta is simply
        // deleted.
        if (delta.deleted.contains(category.id)) {
            if (auto error = remove(category))
                return *error;
            deleted.append(category);
        } else if (const auto name = delta.renamed.constFind(category.id); name != delta.renamed.cend()) {
            const auto key = entityKey(category);
            if (const SqliteError *error = std::get_if<SqliteError>(&key))
                return *error;
            if (auto error = update(std::get<qint64>(key), "name", *name))
                return *error;
        }
    }

    QList<RecipeCategory> created;
    for (RecipeCategory category : delta.created) {
        // Something created and deleted within the same delta is never written. An identifier
        // already stored is skipped too, which keeps that row's values and position.
        if (storedIds.contains(category.id) || delta.deleted.contains(category.id))
            continue;
        // A rename of a category from the same delta has no stored row to update yet, so it is
        // applied to the copy before writing.
        if (const auto name = delta.renamed.constFind(category.id); name != delta.renamed.cend())
            category.name = *name;
        created.append(category);
    }
    // Without new categories no index changes; the gaps left by deletions do not disturb the
    // order.
    if (created.isEmpty())
        return deleted;
    // The new ones go first; the stored ones keep their order behind them.
    SqliteStatement shift = m_database.prepare(QStringLiteral("UPDATE CategoryEntity SET \"index\" = \"index\" + ?"));
    shift.bind(1, qint64(created.size()));
    // Must run before the new rows are inserted, or they would be shifted as well. With two new
    // categories, stored indexes 0, 1, 2 become 2, 3, 4, and the loop below fills 0 and 1.
    if (auto error = shift.run())
        return *error;
    for (qsizetype i = 0; i < created.size(); ++i) {
        if (auto error = write(created[i], i))
            return *error;
    }
    return deleted;
}
