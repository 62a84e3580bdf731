/*
 * Brings the category table into a consistent state in three steps: missing colours and pictures,
 * the row of the uncategorised category, then duplicates. Each step returns the first error and
 * stops the run, leaving it to the caller's transaction to undo earlier steps. Duplicates are
 * worked through from a snapshot of the table, with m_deleted recording which of its rows have
 * since gone.
 */
#include "CategoryRepair.h"

#include "SqliteDatabase.h"
#include "StoreValues.h"

#include "Model/RecipeCategory.h"

CategoryRepair::CategoryRepair(SqliteDatabase &database)
    : m_database(database)
{
}

std::optional<SqliteError> CategoryRepair::run()
{
    SqliteStatement count = m_database.prepare(QStringLiteral("SELECT count(*) FROM CategoryEntity"));
    if (count.step() != SqliteStatement::Step::Row)
        return count.error();
    const qint64 rowCount = count.int64(0);
    if (rowCount == 0)
        return std::nullopt; // a store without categories is left as it is
    if (auto error = fillColoursAndPictures())
        return error;
    // Uses the count taken before any change. With five rows indexed 0 to 4, the new row gets
    // index 5 and so comes last.
    if (auto error = insertNoCategoryIfMissing(rowCount))
        return error;
    return removeDuplicateCategories();
}

// Rows without a name are passed over, so static categories stored with only their type stay
// without colour and picture.
std::optional<SqliteError> CategoryRepair::fillColoursAndPictures()
{
    struct Candidate
    {
        qint64 key;
        QString name;
    };
    // Collected first, so that the table is not updated while the query over it is still running.
    QList<Candidate> candidates;
    SqliteStatement select = m_database.prepare(QStringLiteral(
        "SELECT pk, name FROM CategoryEntity WHERE (colorHex = 0 OR imageInfo IS NULL) AND name IS NOT NULL"));
    if (auto error = select.forEachRow([&](const SqliteStatement &row) { candidates.append({row.int64(0), row.text(1)}); }))
        return error;

    // A present value is never replaced.
    SqliteStatement update = m_database.prepare(QStringLiteral(
        "UPDATE CategoryEntity SET colorHex = CASE WHEN colorHex = 0 THEN ?1 ELSE colorHex END, "
        "imageInfo = coalesce(imageInfo, ?2) WHERE pk = ?3"));
    for (const Candidate &candidate : candidates) {
        quint64 colour = RecipeCategory::defaultCategoryColorHex;
        QString image = RecipeCategory::defaultCategoryImage().toJSON();
        // Matches the name exactly, and the first match wins. Without a match, the general default
        // colour and picture set above remain.
        for (const RecipeCategory &defaultCategory : RecipeCategory::defaultCategories()) {
            if (defaultCategory.name == candidate.name) {
                colour = defaultCategory.colorHex;
                image = defaultCategory.image.toJSON();
                break;
            }
        }
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so this
        // must come before bindAll().
        update.reset();
        update.bindAll({qint64(colour), image, candidate.key});
        if (auto error = update.run())
            return error;
    }
    return std::nullopt;
}

std::optional<SqliteError> CategoryRepair::insertNoCategoryIfMissing(qint64 rowCount)
{
    const RecipeCategory &noCategory = RecipeCategory::noCategory();
    const QByteArray id = StoreValues::uuidBytes(noCategory.id);
    // Looks for the fixed identifier only, so a row with the same type under another identifier
    // does not prevent the insert.
    SqliteStatement found = m_database.prepare(QStringLiteral("SELECT 1 FROM CategoryEntity WHERE id = ? LIMIT 1"));
    found.bind(1, id);
    switch (found.step()) {
    case SqliteStatement::Step::Row:
        return std::nullopt;
    case SqliteStatement::Step::Error:
        return found.error();
    case SqliteStatement::Step::Done:
        break;
    }
    SqliteStatement insert = m_database.prepare(
        QStringLiteral("INSERT INTO CategoryEntity(id, smartType, \"index\") VALUES (?, ?, ?)"));
    insert.bindAll({id, noCategory.smartType.value_or(QString()), rowCount});
    return insert.run();
}

// Visits rows from the oldest key up. A row with an identifier is compared by name only if its
// identifier had duplicates; a row without one goes straight to the name.
std::optional<SqliteError> CategoryRepair::removeDuplicateCategories()
{
    QList<Row> rows;
    SqliteStatement select = m_database.prepare(
        QStringLiteral("SELECT pk, id, name, smartType FROM CategoryEntity ORDER BY pk"));
    if (auto error = select.forEachRow([&](const SqliteStatement &row) {
            rows.append({row.int64(0), row.optionalBlob(1), row.optionalText(2), row.optionalText(3)});
        }))
        return error;

    for (const Row &row : rows) {
        // The snapshot still lists rows merged away on an earlier turn; without this check they
        // would start merges of their own.
        if (m_deleted.contains(row.key))
            continue;
        if (row.id) {
            auto merged = mergeDuplicates(row, "id", *row.id);
            if (const SqliteError *error = std::get_if<SqliteError>(&merged))
                return *error;
            // Rows of the same name are merged only along with rows of the same identifier.
            if (!std::get<bool>(merged))
                continue;
        }
        // This also runs when the row itself was just merged away: its name and type are still in
        // the snapshot, and the query finds whichever rows remain.
        if (row.name) {
            auto merged = mergeDuplicates(row, "name", *row.name);
            if (const SqliteError *error = std::get_if<SqliteError>(&merged))
                return *error;
        }
    }
    return std::nullopt;
}

// The column name goes into the SQL text, since an identifier cannot be bound; the callers pass
// only the literals "id" and "name".
std::variant<bool, SqliteError> CategoryRepair::mergeDuplicates(const Row &row, const char *column,
    const SqlValue &value)
{
    QList<qint64> keys;
    SqliteStatement select = m_database.prepare(QStringLiteral(
        "SELECT pk FROM CategoryEntity WHERE \"%1\" = ?1 AND smartType IS ?2 ORDER BY \"index\", pk")
            .arg(QLatin1String(column)));
    // IS also matches NULL with NULL, so plain rows find each other; with = they would never
    // match.
    select.bindAll({value, row.smartType ? SqlValue(*row.smartType) : SqlValue(nullptr)});
    if (auto error = select.forEachRow([&](const SqliteStatement &found) { keys.append(found.int64(0)); }))
        return *error;
    if (keys.size() < 2)
        return false;

    // Of key 4 at index 2, key 7 at index 0 and key 9 at index 2, the order is 7, 4, 9: row 7
    // stays and the other two are merged into it.
    const qint64 survivor = keys.first();
    for (qsizetype i = 1; i < keys.size(); ++i) {
        // The recipes move to the row that stays; the duplicate's links go with it.
        SqliteStatement move = m_database.prepare(QStringLiteral(
            "INSERT OR IGNORE INTO RecipeCategoryList(recipe, category) "
            "SELECT recipe, ?1 FROM RecipeCategoryList WHERE category = ?2"));
        // Must run before the delete below, while the duplicate's links can still be read. OR
        // IGNORE passes over a recipe whose link to the surviving row would break a uniqueness
        // rule.
        move.bindAll({survivor, keys[i]});
        if (auto error = move.run())
            return *error;
        SqliteStatement remove = m_database.prepare(QStringLiteral("DELETE FROM CategoryEntity WHERE pk = ?"));
        remove.bind(1, keys[i]);
        if (auto error = remove.run())
            return *error;
        m_deleted.insert(keys[i]);
    }
    return true;
}
