/*
 * Turns one recipe record into rows from the top down: the recipe's key first, then its own
 * columns, its picture, its sections with their ingredients, its steps and its category links.
 * Child lists go through one shared helper that pairs record entries with stored rows by position,
 * while category links are compared as sets. The first error ends the save, and undoing the rows
 * written by then is left to the caller's transaction. The digest map is the only state kept
 * between methods; it has to be filled before the first picture is written, because picture writes
 * delete the rows it was read from.
 */
#include "RecipeWriter.h"

#include "CoreDataService.h"
#include "PictureRule.h"
#include "SqlKeyList.h"
#include "SqliteDatabase.h"
#include "StoreValues.h"

#include <functional>

namespace {

// An absent value is bound as NULL, so it stays distinct from an empty text in the store.
SqlValue optionalValue(const std::optional<QString> &value)
{
    return value ? SqlValue(*value) : SqlValue(nullptr);
}

SqlValue optionalUrl(const std::optional<QUrl> &url)
{
    return url ? SqlValue(StoreValues::urlText(*url)) : SqlValue(nullptr);
}

// Values are bound by position: the first one fills ?1 or the first plain `?`. A statement that
// matches no row is still a success.
[[nodiscard]] std::optional<SqliteError> run(SqliteDatabase &database, const QString &sql, const std::vector<SqlValue> &values)
{
    SqliteStatement statement = database.prepare(sql);
    statement.bindAll(values);
    return statement.run();
}

// The row id has to be read right after the insert, since the connection keeps only the latest
// one. Triggers on the table may insert rows of their own, but SQLite restores the value when a
// trigger ends.
[[nodiscard]] std::variant<qint64, SqliteError> insert(SqliteDatabase &database, const QString &sql,
    const std::vector<SqlValue> &values)
{
    if (auto error = run(database, sql, values))
        return *error;
    return database.lastInsertRowId();
}

// The query must have one placeholder, for the owner, and give the key as its first column. Its
// ORDER BY decides which stored row stands at which position.
[[nodiscard]] std::variant<QList<qint64>, SqliteError> keys(SqliteDatabase &database, const QString &sql, qint64 owner)
{
    QList<qint64> list;
    SqliteStatement statement = database.prepare(sql);
    statement.bind(1, owner);
    if (auto error = statement.forEachRow([&](const SqliteStatement &row) { list.append(row.int64(0)); }))
        return *error;
    return list;
}

// Brings the stored children of one owner (keys in order) to `count` children: the
// first ones are updated in place, missing ones inserted, the rest deleted. `write`
// gets each position with the stored key there, or none for a new child, and answers
// the child's key.
[[nodiscard]] std::optional<SqliteError> writeChildren(SqliteDatabase &database, const QString &table,
    const QList<qint64> &stored, qsizetype count,
    const std::function<std::variant<qint64, SqliteError>(qsizetype, std::optional<qint64>)> &write)
{
    // With stored keys 11, 12, 13 and a count of 2, rows 11 and 12 are updated and 13 is left
    // over. With only 11 stored and a count of 3, positions 1 and 2 get no key and are inserted.
    for (qsizetype i = 0; i < count; ++i) {
        auto written = write(i, i < stored.size() ? std::optional(stored[i]) : std::nullopt);
        if (auto *error = std::get_if<SqliteError>(&written))
            return *error;
    }
    if (stored.size() <= count)
        return std::nullopt;
    // The surplus keys travel as one JSON array in a single parameter, so one statement removes
    // them however many there are. The table name is put into the text because SQL cannot bind a
    // name.
    return run(database, QStringLiteral("DELETE FROM %1 WHERE pk IN (SELECT value FROM json_each(?))").arg(table),
        {sqlKeyList(stored.mid(count))});
}

} // namespace

RecipeWriter::RecipeWriter(SqliteDatabase &database)
    : m_database(database)
{
}

// Sections, steps and categories are written whatever `withImages` says, so the record must carry
// all of them: one read with `fields` or `widget` has none, and saving it would delete the stored
// ones. `withImages` needs a record that was read with its pictures, because an absent picture
// deletes the stored one.
std::variant<std::optional<qint64>, SqliteError> RecipeWriter::save(const Recipe &recipe, bool withImages, Mode mode)
{
    std::optional<qint64> key;
    if (mode == Mode::updateOnly) {
        auto found = CoreDataService::fetchFirst(recipe.id, QStringLiteral("RecipeEntity"), m_database);
        if (auto *error = std::get_if<SqliteError>(&found))
            return *error;
        key = std::get<std::optional<qint64>>(found);
        // An empty key is a success without any write, which callers must tell apart from an
        // error.
        if (!key)
            return std::optional<qint64>();
    } else {
        auto found = recipeKey(recipe);
        if (auto *error = std::get_if<SqliteError>(&found))
            return *error;
        key = std::get<qint64>(found);
    }
    // A newly inserted recipe holds only its id until this call fills in the other columns.
    if (auto error = writeFields(*key, recipe))
        return *error;
    if (withImages) {
        // This must come before the thumbnail and the steps are written: both replace image rows,
        // and a picture whose row is gone could then no longer be reused.
        if (auto error = readStoredPictures(*key))
            return *error;
        if (auto error = writePicture({"recipe", *key}, QStringLiteral("thumbnail"), recipe.thumbnailData))
            return *error;
    }
    if (auto error = writeSections(*key, recipe))
        return *error;
    if (auto error = writeSteps(*key, recipe, withImages))
        return *error;
    if (auto error = writeCategories(*key, recipe.categoryList))
        return *error;
    if (auto error = writeSmartCategoryLinks(*key))
        return *error;
    return key;
}

// Finds the recipe by its id or inserts a row with nothing but the id, so that new and stored
// recipes take the same update path afterwards.
std::variant<qint64, SqliteError> RecipeWriter::recipeKey(const Recipe &recipe)
{
    auto found = CoreDataService::fetchFirst(recipe.id, QStringLiteral("RecipeEntity"), m_database);
    if (auto *error = std::get_if<SqliteError>(&found))
        return *error;
    if (const auto key = std::get<std::optional<qint64>>(found))
        return *key;
    return insert(m_database, QStringLiteral("INSERT INTO RecipeEntity(id) VALUES (?)"),
        {StoreValues::uuidBytes(recipe.id)});
}

// The comparison uses IS because it treats NULL as a value. With `=`, a summary going from NULL to
// a text would compare as NULL, the NOT would stay NULL, and the change could be skipped. The
// numbered parameters let each value be bound once and used twice, so the value list must keep the
// order of the numbers, with the key as the fourteenth.
std::optional<SqliteError> RecipeWriter::writeFields(qint64 key, const Recipe &recipe)
{
    // Only a row whose values differ is written, so an unchanged record leaves nothing
    // to save. The total time is not stored: readers compute it.
    return run(m_database, QStringLiteral(
        "UPDATE RecipeEntity SET created = ?1, modified = ?2, isFavorite = ?3, openCount = ?4, opened = ?5, "
        "url = ?6, videoUrl = ?7, name = ?8, summary = ?9, preparationTime = ?10, cookingTime = ?11, yield = ?12, "
        "shareSlug = ?13 WHERE pk = ?14 AND NOT (created IS ?1 AND modified IS ?2 AND isFavorite IS ?3 "
        "AND openCount IS ?4 AND opened IS ?5 AND url IS ?6 AND videoUrl IS ?7 AND name IS ?8 AND summary IS ?9 "
        "AND preparationTime IS ?10 AND cookingTime IS ?11 AND yield IS ?12 AND shareSlug IS ?13)"),
        {StoreValues::dateSeconds(recipe.created), StoreValues::dateSeconds(recipe.modified),
            qint64(recipe.isFavorite), recipe.openCount, StoreValues::dateSeconds(recipe.opened),
            optionalUrl(recipe.url), optionalUrl(recipe.videoUrl), recipe.name, optionalValue(recipe.summary),
            recipe.preparationTime, recipe.cookingTime, optionalValue(recipe.yield),
            optionalValue(recipe.shareSlug), key});
}

// Rows are matched by position, not by title. When A is removed from A, B, C, the first row
// becomes B, the second becomes C and the third is deleted. The pk in the ordering keeps the
// pairing stable when two rows share an index.
std::optional<SqliteError> RecipeWriter::writeSections(qint64 key, const Recipe &recipe)
{
    auto stored = keys(m_database,
        QStringLiteral("SELECT pk FROM IngredientSectionEntity WHERE recipe = ? ORDER BY \"index\", pk"), key);
    if (auto *error = std::get_if<SqliteError>(&stored))
        return *error;
    const auto &sections = recipe.ingredientSectionList;
    return writeChildren(m_database, QStringLiteral("IngredientSectionEntity"), std::get<QList<qint64>>(stored),
        sections.size(), [&](qsizetype i, std::optional<qint64> sectionKey) -> std::variant<qint64, SqliteError> {
            const SqlValue title = optionalValue(sections[i].title);
            if (sectionKey) {
                if (auto error = run(m_database, QStringLiteral(
                        "UPDATE IngredientSectionEntity SET \"index\" = ?1, title = ?2 "
                        "WHERE pk = ?3 AND NOT (\"index\" IS ?1 AND title IS ?2)"),
                        {qint64(i), title, *sectionKey}))
                    return *error;
            } else {
                auto inserted = insert(m_database, QStringLiteral(
                    "INSERT INTO IngredientSectionEntity(recipe, \"index\", title) VALUES (?, ?, ?)"),
                    {key, qint64(i), title});
                if (auto *error = std::get_if<SqliteError>(&inserted))
                    return *error;
                // The new key replaces the empty parameter, so the ingredients below are written
                // the same way for new and stored sections.
                sectionKey = std::get<qint64>(inserted);
            }
            if (auto error = writeIngredients(*sectionKey, sections[i]))
                return *error;
            return *sectionKey;
        });
}

// Works like the sections one level down, and runs once for each section, after that section's row
// exists.
std::optional<SqliteError> RecipeWriter::writeIngredients(qint64 sectionKey, const Recipe::IngredientSection &section)
{
    auto stored = keys(m_database,
        QStringLiteral("SELECT pk FROM IngredientEntity WHERE section = ? ORDER BY \"index\", pk"), sectionKey);
    if (auto *error = std::get_if<SqliteError>(&stored))
        return *error;
    // Only the line's text is stored; its parsed parts are not.
    return writeChildren(m_database, QStringLiteral("IngredientEntity"), std::get<QList<qint64>>(stored),
        section.list.size(), [&](qsizetype i, std::optional<qint64> key) -> std::variant<qint64, SqliteError> {
            const QString &text = section.list[i].text;
            if (!key) {
                // An ingredient has no children to write, so the result of the insert can be
                // returned as it is.
                return insert(m_database,
                    QStringLiteral("INSERT INTO IngredientEntity(section, \"index\", text) VALUES (?, ?, ?)"),
                    {sectionKey, qint64(i), text});
            }
            if (auto error = run(m_database, QStringLiteral(
                    "UPDATE IngredientEntity SET \"index\" = ?1, text = ?2 WHERE pk = ?3 "
                    "AND NOT (\"index\" IS ?1 AND text IS ?2)"), {qint64(i), text, *key}))
                return *error;
            return *key;
        });
}

// A step's picture hangs on its row and therefore on its position. When pictures are written, each
// position gets the picture of the step now standing there.
std::optional<SqliteError> RecipeWriter::writeSteps(qint64 key, const Recipe &recipe, bool withImages)
{
    auto stored = keys(m_database,
        QStringLiteral("SELECT pk FROM InstructionEntity WHERE recipe = ? ORDER BY \"index\", pk"), key);
    if (auto *error = std::get_if<SqliteError>(&stored))
        return *error;
    const auto &steps = recipe.instructions;
    return writeChildren(m_database, QStringLiteral("InstructionEntity"), std::get<QList<qint64>>(stored),
        steps.size(), [&](qsizetype i, std::optional<qint64> stepKey) -> std::variant<qint64, SqliteError> {
            const Recipe::Instruction &step = steps[i];
            if (stepKey) {
                if (auto error = run(m_database, QStringLiteral(
                        "UPDATE InstructionEntity SET \"index\" = ?1, isSection = ?2, text = ?3 WHERE pk = ?4 "
                        "AND NOT (\"index\" IS ?1 AND isSection IS ?2 AND text IS ?3)"),
                        {qint64(i), qint64(step.isSection), step.text, *stepKey}))
                    return *error;
            } else {
                auto inserted = insert(m_database, QStringLiteral(
                    "INSERT INTO InstructionEntity(recipe, \"index\", isSection, text) VALUES (?, ?, ?, ?)"),
                    {key, qint64(i), qint64(step.isSection), step.text});
                if (auto *error = std::get_if<SqliteError>(&inserted))
                    return *error;
                stepKey = std::get<qint64>(inserted);
            }
            // Without pictures the step row, and with it its stored picture, stays.
            if (withImages) {
                // If two steps swap pictures A and B, the first write deletes the row of A and
                // stores B. The second still finds A in the digest map, which was filled before
                // either row changed.
                if (auto error = writePicture({"instruction", *stepKey}, QStringLiteral("instruction"), step.imageData))
                    return *error;
            }
            return *stepKey;
        });
}

// Maps the digest of each source to the image stored for it, for the recipe's own picture and
// those of its steps together, so a picture that moves between them is found too. Rows lacking a
// digest or an image cannot serve this and are skipped.
std::optional<SqliteError> RecipeWriter::readStoredPictures(qint64 key)
{
    // The map is a member, so entries from an earlier save with this writer have to go first.
    m_storedByDigest.clear();
    SqliteStatement statement = m_database.prepare(QStringLiteral(
        "SELECT sourceDigest, image FROM ImageEntity WHERE sourceDigest IS NOT NULL AND image IS NOT NULL "
        "AND (recipe = ?1 OR instruction IN (SELECT pk FROM InstructionEntity WHERE recipe = ?1))"));
    statement.bind(1, key);
    return statement.forEachRow(
        [&](const SqliteStatement &row) { m_storedByDigest.insert(row.blob(0), row.blob(1)); });
}

// Leaves the owner with no picture, with the row it already has, or with one new row. The owner's
// column name becomes part of the SQL text, so it must be a fixed column name such as `recipe` or
// `instruction`, never outside input.
std::optional<SqliteError> RecipeWriter::writePicture(Owner owner, const QString &kind,
    const std::optional<QByteArray> &source)
{
    const QString column = QLatin1String(owner.first);
    if (!source)
        return run(m_database, QStringLiteral("DELETE FROM ImageEntity WHERE %1 = ?").arg(column), {owner.second});

    // The digest is taken from the source as given, not from the prepared image. A picture that
    // was read from the store and handed back is therefore recognised by the comparison with
    // `image` instead.
    const QByteArray digest = PictureRule::sourceDigest(*source);
    // The owner already holds this picture, made from the same source or handed back
    // as it was read: nothing to write.
    SqliteStatement current = m_database.prepare(QStringLiteral(
        "SELECT count(*), sum(kind IS ?2 AND (sourceDigest IS ?3 OR image IS ?4)) FROM ImageEntity WHERE %1 = ?1")
        .arg(column));
    current.bindAll({owner.second, kind, digest, *source});
    // An aggregate without GROUP BY gives one row even when nothing matches, so anything other
    // than a row here is an error.
    if (current.step() != SqliteStatement::Step::Row)
        return current.error();
    // Both numbers must be 1. An owner with no rows has a count of 0 and a NULL sum, and one with
    // two rows has a count of 2; either way the code goes on and ends with a single row.
    if (current.int64(0) == 1 && current.int64(1) == 1)
        return std::nullopt;

    const auto reused = m_storedByDigest.constFind(digest);
    // Preparing the picture is the costly path, taken only when no stored picture of this recipe
    // came from the same source.
    const QByteArray image = reused != m_storedByDigest.constEnd() ? *reused : PictureRule::prepared(*source);
    if (auto error = run(m_database, QStringLiteral("DELETE FROM ImageEntity WHERE %1 = ?").arg(column), {owner.second}))
        return error;
    return run(m_database, QStringLiteral(
        "INSERT INTO ImageEntity(%1, kind, image, sourceDigest, \"index\") VALUES (?, ?, ?, ?, 0)").arg(column),
        {owner.second, kind, image, digest});
}

// The key is used as given, without checking that the recipe is stored.
std::optional<SqliteError> RecipeWriter::saveCategoryLinks(qint64 key, const QList<RecipeCategory> &categories)
{
    if (auto error = writeCategories(key, categories))
        return error;
    return writeSmartCategoryLinks(key);
}

// First resolves each category to a key, then changes only the links that differ. With links to 1
// and 2 and a wanted list of 2 and 3, the link to 1 is deleted, the one to 2 is untouched and one
// to 3 is added.
std::optional<SqliteError> RecipeWriter::writeCategories(qint64 key, const QList<RecipeCategory> &categories)
{
    QList<qint64> categoryKeys;
    for (qsizetype i = 0; i < categories.size(); ++i) {
        const RecipeCategory &category = categories[i];
        // A category listed twice is inserted at most once, because the second lookup finds the
        // row the first one made.
        auto found = CoreDataService::fetchFirst(category.id, QStringLiteral("CategoryEntity"), m_database);
        if (auto *error = std::get_if<SqliteError>(&found))
            return *error;
        if (const auto categoryKey = std::get<std::optional<qint64>>(found)) {
            categoryKeys.append(*categoryKey);
            continue;
        }
        // A bare row, filled in by the category writer or the category repair later.
        auto inserted = insert(m_database,
            QStringLiteral("INSERT INTO CategoryEntity(id, \"index\", name) VALUES (?, ?, ?)"),
            {StoreValues::uuidBytes(category.id), qint64(i), category.name});
        if (auto *error = std::get_if<SqliteError>(&inserted))
            return *error;
        categoryKeys.append(std::get<qint64>(inserted));
    }
    const QString list = sqlKeyList(categoryKeys);
    // With an empty category list, NOT IN holds for every link, so the recipe loses all its
    // ordinary links.
    if (auto error = run(m_database, QStringLiteral(
            "DELETE FROM RecipeCategoryList WHERE recipe = ? AND category NOT IN (SELECT value FROM json_each(?))"),
            {key, list}))
        return error;
    return run(m_database, QStringLiteral(
        "INSERT OR IGNORE INTO RecipeCategoryList(recipe, category) SELECT ?, value FROM json_each(?)"), {key, list});
}

// Works on its own link table, so ordinary links are not affected. Links to categories that no
// longer have a smart type are dropped first, then the missing ones are added and existing ones
// ignored.
std::optional<SqliteError> RecipeWriter::writeSmartCategoryLinks(qint64 key)
{
    // A recipe belongs to every smart category; their rules then select among them.
    if (auto error = run(m_database, QStringLiteral(
            "DELETE FROM RecipeSmartCategoryList WHERE recipe = ?1 "
            "AND category NOT IN (SELECT pk FROM CategoryEntity WHERE smartType IS NOT NULL)"), {key}))
        return error;
    return run(m_database, QStringLiteral(
        "INSERT OR IGNORE INTO RecipeSmartCategoryList(recipe, category) "
        "SELECT ?1, pk FROM CategoryEntity WHERE smartType IS NOT NULL"), {key});
}
