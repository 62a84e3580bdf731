/*
 * Writes categories and whole recipes as rows, parents before children, because each child row
 * stores the key SQLite gave its parent. insertRecipe() writes the recipe row first, then passes
 * its key to the helpers for sections, instructions, category links and images. The first error
 * ends the work and is returned, and rows written before it stay until the caller's transaction is
 * rolled back. Keys come from the connection's last inserted row id, so each has to be read before
 * another insert runs.
 */
#include "EntityInserter.h"

#include "SqliteDatabase.h"
#include "QueryCompiler.h"
#include "StoreValues.h"

#include "Coding/JsonCoding.h"

namespace EntityInserter {

namespace {

// An absent value is stored as NULL and stays distinct from an empty one; index is the 1-based
// position of the placeholder.
template <typename T>
void bindOptional(SqliteStatement &statement, int index, const std::optional<T> &value)
{
    if (value)
        statement.bind(index, *value);
    else
        statement.bindNull(index);
}

// Runs a fully bound insert and returns the new row's key; nothing may be inserted on this
// connection between the two calls.
[[nodiscard]] std::variant<qint64, SqliteError> insertRow(SqliteDatabase &database, SqliteStatement &statement)
{
    if (auto error = statement.run())
        return *error;
    return database.lastInsertRowId();
}

// The owner argument is spliced into the SQL as a column name, since SQLite can bind values but
// not identifiers. Pass only fixed literals such as "recipe" or "instruction"; ownerKey is the row
// key in the matching table.
[[nodiscard]] std::optional<SqliteError> insertImage(SqliteDatabase &database, const char *owner, qint64 ownerKey,
    const QString &kind, const QByteArray &bytes)
{
    SqliteStatement statement = database.prepare(
        QStringLiteral("INSERT INTO ImageEntity(%1, kind, image) VALUES (?, ?, ?)").arg(QLatin1String(owner)));
    statement.bind(1, ownerKey);
    statement.bind(2, kind);
    statement.bind(3, bytes);
    return statement.run();
}

[[nodiscard]] std::optional<SqliteError> insertSections(SqliteDatabase &database, qint64 recipeKey, const Recipe &recipe)
{
    // Both statements are prepared once and reused for all rows. SQLite rejects new bindings on a
    // statement that has been stepped and not reset, so reset() comes before the binds in each
    // round.
    SqliteStatement section = database.prepare(
        QStringLiteral("INSERT INTO IngredientSectionEntity(recipe, \"index\", title) VALUES (?, ?, ?)"));
    SqliteStatement ingredient = database.prepare(
        QStringLiteral("INSERT INTO IngredientEntity(section, \"index\", text) VALUES (?, ?, ?)"));
    for (qsizetype s = 0; s < recipe.ingredientSectionList.size(); ++s) {
        const auto &record = recipe.ingredientSectionList[s];
        section.reset();
        section.bind(1, recipeKey);
        // The position in the list is stored as the order, starting at 0; ingredients start again
        // at 0 in each section.
        section.bind(2, qint64(s));
        bindOptional(section, 3, record.title);
        if (auto error = section.run())
            return error;
        // Read before the inner loop, because each ingredient insert changes the last row id. With
        // section key 7 and two ingredients, both rows must refer to 7, not to the first
        // ingredient's key.
        const qint64 sectionKey = database.lastInsertRowId();
        for (qsizetype i = 0; i < record.list.size(); ++i) {
            ingredient.reset();
            ingredient.bind(1, sectionKey);
            ingredient.bind(2, qint64(i));
            ingredient.bind(3, record.list[i].text);
            if (auto error = ingredient.run())
                return error;
        }
    }
    return std::nullopt;
}

[[nodiscard]] std::optional<SqliteError> insertInstructions(SqliteDatabase &database, qint64 recipeKey, const Recipe &recipe,
    bool withImages)
{
    SqliteStatement step = database.prepare(
        QStringLiteral("INSERT INTO InstructionEntity(recipe, \"index\", isSection, text) VALUES (?, ?, ?, ?)"));
    for (qsizetype i = 0; i < recipe.instructions.size(); ++i) {
        const auto &record = recipe.instructions[i];
        step.reset();
        step.bind(1, recipeKey);
        step.bind(2, qint64(i));
        step.bind(3, record.isSection);
        step.bind(4, record.text);
        if (auto error = step.run())
            return error;
        // The key passed on is still the step's own: it is evaluated before insertImage() runs,
        // and nothing has been inserted since step.run().
        if (withImages && record.imageData) {
            if (auto error = insertImage(database, "instruction", database.lastInsertRowId(),
                    QStringLiteral("instruction"), *record.imageData))
                return error;
        }
    }
    return std::nullopt;
}

// Links the recipe to categories that are already stored, matching them by id. The SELECT yields
// no row for an unknown id, so that category is skipped without an error: of three listed
// categories with one not stored, two links are written.
[[nodiscard]] std::optional<SqliteError> fileInCategories(SqliteDatabase &database, qint64 recipeKey, const Recipe &recipe)
{
    SqliteStatement link = database.prepare(QStringLiteral(
        "INSERT OR IGNORE INTO RecipeCategoryList(recipe, category) SELECT ?, pk FROM CategoryEntity WHERE id = ?"));
    for (const RecipeCategory &category : recipe.categoryList) {
        link.reset();
        link.bind(1, recipeKey);
        link.bind(2, StoreValues::uuidBytes(category.id));
        if (auto error = link.run())
            return error;
    }
    return std::nullopt;
}

} // namespace

[[nodiscard]] std::variant<qint64, SqliteError> insertCategory(SqliteDatabase &database, const RecipeCategory &category,
    qint64 index)
{
    SqliteStatement statement = database.prepare(QStringLiteral(
        "INSERT INTO CategoryEntity(id, name, imageInfo, smartType, smartPredicate, colorHex, isHidden, "
        "numberOfRecipes, \"index\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    statement.bind(1, StoreValues::uuidBytes(category.id));
    statement.bind(2, category.name);
    statement.bind(3, category.image.toJSON());
    bindOptional(statement, 4, category.smartType);
    // The predicate is stored as JSON text. A failed encoding returns before the statement has
    // run, so no category row is written.
    if (category.smartPredicate) {
        auto json = JsonCoding::encode(*category.smartPredicate);
        if (!json)
            return QueryCompiler::asError(json.error().toString());
        statement.bind(5, *json);
    } else {
        statement.bindNull(5);
    }
    statement.bind(6, qint64(category.colorHex));
    statement.bind(7, category.isHidden);
    statement.bind(8, category.numberOfRecipes);
    statement.bind(9, index);
    return insertRow(database, statement);
}

[[nodiscard]] std::variant<qint64, SqliteError> insertRecipe(SqliteDatabase &database, const Recipe &recipe, bool withImages)
{
    SqliteStatement statement = database.prepare(QStringLiteral(
        "INSERT INTO RecipeEntity(id, created, modified, name, url, videoUrl, summary, yield, shareSlug, "
        "preparationTime, cookingTime, isFavorite, openCount, opened) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    statement.bind(1, StoreValues::uuidBytes(recipe.id));
    statement.bind(2, StoreValues::dateSeconds(recipe.created));
    statement.bind(3, StoreValues::dateSeconds(recipe.modified));
    statement.bind(4, recipe.name);
    // The URL is converted to text only when present; the empty optional makes bindOptional()
    // store NULL.
    bindOptional(statement, 5, recipe.url ? std::optional(StoreValues::urlText(*recipe.url)) : std::nullopt);
    bindOptional(statement, 6, recipe.videoUrl ? std::optional(StoreValues::urlText(*recipe.videoUrl)) : std::nullopt);
    bindOptional(statement, 7, recipe.summary);
    bindOptional(statement, 8, recipe.yield);
    bindOptional(statement, 9, recipe.shareSlug);
    statement.bind(10, recipe.preparationTime);
    statement.bind(11, recipe.cookingTime);
    statement.bind(12, recipe.isFavorite);
    statement.bind(13, recipe.openCount);
    statement.bind(14, StoreValues::dateSeconds(recipe.opened));
    // The children need this key, so a failed recipe insert returns here before any of them is
    // tried.
    auto inserted = insertRow(database, statement);
    const qint64 *key = std::get_if<qint64>(&inserted);
    if (!key)
        return inserted;
    if (auto error = insertSections(database, *key, recipe))
        return *error;
    if (auto error = insertInstructions(database, *key, recipe, withImages))
        return *error;
    if (auto error = fileInCategories(database, *key, recipe))
        return *error;
    // The thumbnail belongs to the recipe row, while instruction images belong to their steps;
    // withImages set to false leaves out both kinds.
    if (withImages && recipe.thumbnailData) {
        if (auto error = insertImage(database, "recipe", *key, QStringLiteral("thumbnail"), *recipe.thumbnailData))
            return *error;
    }
    return *key;
}

} // namespace EntityInserter
