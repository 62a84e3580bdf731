/*
 * Finds rows that stand for the same recipe or category and says which one survives. Each pass is
 * a ManagedObjectDeduplicater filled with closures: a filter narrows the candidates, fetchRequest
 * lists the rows equal to a candidate with the survivor first, and onDelete hands a duplicate's
 * filings to the survivor. run() takes the inserted keys out of the transactions and feeds them to
 * the passes one after another. The closures hold the database by reference, so a pass must not
 * outlive it.
 */
#include "DeduplicationPasses.h"

#include "Data/CoreData/SqliteDatabase.h"
#include "Data/CoreData/StoreLog.h"

#include "Model/RecipeCategory.h"

#include <QSet>

namespace DeduplicationPasses {

namespace {

using Keys = ManagedObjectDeduplicater::Keys;
using KeyResult = std::variant<std::optional<Keys>, SqliteError>;

const QString recipeEntity = QStringLiteral("RecipeEntity");
const QString categoryEntity = QStringLiteral("CategoryEntity");

// A candidate's own columns; no row when it was deleted meanwhile.
struct CategoryRow
{
    // Tells a missing row from one whose three columns are all null.
    bool exists = false;
    std::optional<QByteArray> id;
    std::optional<QString> name;
    std::optional<QString> smartType;
};

// Reads the row anew on each call, so the filter and the fetch of a pass each see the category as
// it is at that moment.
[[nodiscard]] std::variant<CategoryRow, SqliteError> categoryRow(SqliteDatabase &database, qint64 key)
{
    SqliteStatement statement = database.prepare(
        QStringLiteral("SELECT id, name, smartType FROM CategoryEntity WHERE pk = ?"));
    statement.bind(1, key);
    switch (statement.step()) {
    case SqliteStatement::Step::Row:
        return CategoryRow{true, statement.optionalBlob(0), statement.optionalText(1), statement.optionalText(2)};
    case SqliteStatement::Step::Done:
        return CategoryRow{};
    case SqliteStatement::Step::Error:
        break;
    }
    return statement.error();
}

// Keeps the order of the query, which is what puts the survivor first. An error part way drops the
// keys read so far, so a caller does not act on half a group.
KeyResult keysOf(SqliteStatement &statement)
{
    Keys keys;
    if (auto error = statement.forEachRow([&](const SqliteStatement &row) { keys.append(row.int64(0)); }))
        return *error;
    return std::optional<Keys>(keys);
}

void bindOptional(SqliteStatement &statement, int index, const std::optional<QString> &value)
{
    if (value)
        statement.bind(index, *value);
    else
        statement.bindNull(index);
}

// True for a plain category (no smart type) and for one with the default smart type; any other
// type makes it static. The name pass and the static pass split the categories by this test, so no
// category passes both filters.
bool isUserMade(const CategoryRow &row)
{
    return !row.smartType || *row.smartType == RecipeCategory::defaultSmartCategoryType();
}

// The same categories of one kind by one column, survivor first: lowest index, then oldest.
KeyResult sameCategories(SqliteDatabase &database, const QString &column, const SqlValue &value,
    const std::optional<QString> &smartType)
{
    // IS rather than = lets a null smart type match null; with = a plain category would find no
    // equals, not even itself. A column name cannot be bound, so it is put into the text and must
    // be one of the fixed names used in this file. The word index is an SQL keyword and needs its
    // quotes.
    SqliteStatement statement = database.prepare(QStringLiteral(
        "SELECT pk FROM CategoryEntity WHERE %1 = ? AND smartType IS ? ORDER BY \"index\", pk").arg(column));
    statement.bind(1, value);
    bindOptional(statement, 2, smartType);
    return keysOf(statement);
}

// Files whatever the duplicate was filed with (`side` "recipe": its categories;
// "category": its recipes) with the survivor instead, in both filing tables.
[[nodiscard]] std::optional<SqliteError> moveFilings(SqliteDatabase &database, const QString &side, qint64 duplicate,
    qint64 survivor)
{
    const QString other = side == QLatin1String("recipe") ? QStringLiteral("category") : QStringLiteral("recipe");
    for (const char *table : {"RecipeCategoryList", "RecipeSmartCategoryList"}) {
        // For side "category", duplicate 9 and survivor 5, this selects the recipes filed under 9
        // and inserts each again under 5. OR IGNORE skips a pair that a uniqueness constraint
        // refuses instead of failing the whole statement. The duplicate's own rows are left as
        // they are.
        SqliteStatement move = database.prepare(QStringLiteral(
            "INSERT OR IGNORE INTO %1(%2, %3) SELECT ?, %3 FROM %1 WHERE %2 = ?").arg(QLatin1String(table), side, other));
        // The first placeholder is the selected value, the second the condition, so the survivor
        // is bound before the duplicate.
        move.bind(1, survivor);
        move.bind(2, duplicate);
        if (auto error = move.run())
            return error;
    }
    return std::nullopt;
}

ManagedObjectDeduplicater recipesById(SqliteDatabase &database, const QString &storeIdentifier)
{
    ManagedObjectDeduplicater pass{database, recipeEntity, storeIdentifier, {}, {}, {}};
    // Three answers besides an error: an empty list when the recipe is gone, no value when it has
    // no id to compare by, and otherwise all recipes with its id, itself included.
    pass.fetchRequest = [&database](qint64 key) -> KeyResult {
        SqliteStatement own = database.prepare(QStringLiteral("SELECT id FROM RecipeEntity WHERE pk = ?"));
        own.bind(1, key);
        switch (own.step()) {
        case SqliteStatement::Step::Done:
            return std::optional<Keys>(Keys{});
        case SqliteStatement::Step::Error:
            return own.error();
        case SqliteStatement::Step::Row:
            break;
        }
        if (own.isNull(0))
            return std::optional<Keys>();
        // The latest change comes first and so survives; among equal times the lowest pk decides,
        // which keeps the choice stable.
        SqliteStatement same = database.prepare(
            QStringLiteral("SELECT pk FROM RecipeEntity WHERE id = ? ORDER BY modified DESC, pk"));
        same.bind(1, own.blob(0));
        return keysOf(same);
    };
    pass.onDelete = [&database](qint64 duplicate, qint64 survivor) {
        return moveFilings(database, QStringLiteral("recipe"), duplicate, survivor);
    };
    return pass;
}

// The recipes of the duplicate join the survivor, whose stored count follows.
[[nodiscard]] std::optional<SqliteError> moveRecipes(SqliteDatabase &database, qint64 duplicate, qint64 survivor)
{
    if (auto error = moveFilings(database, QStringLiteral("category"), duplicate, survivor))
        return error;
    // Must follow the move, since it counts the filings the survivor has by then. The count is
    // taken from the rows, not summed from the two stored counts. For a smart category the
    // condition matches no row and its stored count stays.
    SqliteStatement count = database.prepare(QStringLiteral(
        "UPDATE CategoryEntity SET numberOfRecipes = "
        "(SELECT COUNT(*) FROM RecipeCategoryList WHERE category = ?1) WHERE pk = ?1 AND smartType IS NULL"));
    count.bind(1, survivor);
    return count.run();
}

// Serves both the id and the name pass. Only the name pass has a filter: it leaves out static
// categories, while the id pass looks at every kind.
ManagedObjectDeduplicater categoriesBy(SqliteDatabase &database, const QString &storeIdentifier,
    const QString &column)
{
    ManagedObjectDeduplicater pass{database, categoryEntity, storeIdentifier, {}, {}, {}};
    const bool byName = column == QLatin1String("name");
    if (byName) {
        pass.filter = [&database](qint64 key) -> std::variant<bool, SqliteError> {
            auto row = categoryRow(database, key);
            if (const auto *error = std::get_if<SqliteError>(&row))
                return *error;
            const auto &category = std::get<CategoryRow>(row);
            return category.exists && isUserMade(category);
        };
    }
    pass.fetchRequest = [&database, byName](qint64 key) -> KeyResult {
        auto row = categoryRow(database, key);
        if (const auto *error = std::get_if<SqliteError>(&row))
            return *error;
        const auto &category = std::get<CategoryRow>(row);
        if (!category.exists)
            return std::optional<Keys>(Keys{});
        // A category without an id is not compared in either pass; one without a name is left out
        // of the name pass only.
        if (!category.id || (byName && !category.name))
            return std::optional<Keys>();
        if (byName)
            return sameCategories(database, QStringLiteral("name"), *category.name, category.smartType);
        return sameCategories(database, QStringLiteral("id"), *category.id, category.smartType);
    };
    pass.onDelete = [&database](qint64 duplicate, qint64 survivor) { return moveRecipes(database, duplicate, survivor); };
    return pass;
}

ManagedObjectDeduplicater staticCategoriesByType(SqliteDatabase &database, const QString &storeIdentifier)
{
    ManagedObjectDeduplicater pass{database, categoryEntity, storeIdentifier, {}, {}, {}};
    pass.filter = [&database](qint64 key) -> std::variant<bool, SqliteError> {
        auto row = categoryRow(database, key);
        if (const auto *error = std::get_if<SqliteError>(&row))
            return *error;
        const auto &category = std::get<CategoryRow>(row);
        return category.exists && !isUserMade(category);
    };
    pass.fetchRequest = [&database](qint64 key) -> KeyResult {
        auto row = categoryRow(database, key);
        if (const auto *error = std::get_if<SqliteError>(&row))
            return *error;
        const auto &category = std::get<CategoryRow>(row);
        if (!category.exists || !category.smartType)
            return std::optional<Keys>(Keys{});
        // The type serves both as the value sought and as the kind, so both conditions ask for the
        // same thing.
        return sameCategories(database, QStringLiteral("smartType"), *category.smartType, category.smartType);
    };
    return pass;
}

} // namespace

QList<ManagedObjectDeduplicater> all(SqliteDatabase &database, const QString &storeIdentifier)
{
    return {recipesById(database, storeIdentifier), categoriesBy(database, storeIdentifier, QStringLiteral("id")),
        categoriesBy(database, storeIdentifier, QStringLiteral("name")), staticCategoriesByType(database, storeIdentifier)};
}

QList<qint64> insertedObjects(const QList<PersistentHistoryTransaction> &transactions, const QString &entityName)
{
    QList<qint64> keys;
    QSet<qint64> seen;
    for (const PersistentHistoryTransaction &transaction : transactions) {
        for (const PersistentHistoryTransaction::Change &change : transaction.changes) {
            // Updates and deletions are passed over. The set answers whether a key was met, the
            // list keeps the order: inserts of 7, 4 and 7 give 7, 4.
            if (change.changeType == PersistentHistoryTransaction::ChangeType::insert
                && change.entityName == entityName && !seen.contains(change.objectKey)) {
                seen.insert(change.objectKey);
                keys.append(change.objectKey);
            }
        }
    }
    return keys;
}

void run(SqliteDatabase &database, const QString &storeIdentifier,
    const QList<PersistentHistoryTransaction> &transactions)
{
    for (const ManagedObjectDeduplicater &pass : all(database, storeIdentifier)) {
        // Asked inside the loop, not for all passes beforehand, so a filter reads the rows as the
        // earlier passes left them.
        auto candidates = pass.candidates(insertedObjects(transactions, pass.entityName));
        if (const auto *error = std::get_if<SqliteError>(&candidates)) {
            StoreLog::error(QStringLiteral("Failed to deduplicate ") + error->description());
            continue;
        }
        const auto &keys = std::get<ManagedObjectDeduplicater::Keys>(candidates);
        if (!keys.isEmpty())
            pass.deduplicateAndWait(keys);
    }
}

} // namespace DeduplicationPasses
