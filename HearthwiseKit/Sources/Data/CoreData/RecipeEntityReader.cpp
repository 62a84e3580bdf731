/*
 * Reads recipes in two stages: the query selects the recipe rows, then one or two further
 * statements per kind of child load the children of all those recipes together. A batch links the
 * stages, holding the primary keys in result order and the position of each recipe in the output
 * list. Child rows find their recipe through that position, so the output list must not be
 * reordered or resized until the children are read. The load strategy decides which children are
 * read. An error ends the read and leaves what was already appended in the list.
 */
#include "RecipeEntityReader.h"

#include "CategoryEntityReader.h"
#include "SqlKeyList.h"
#include "SqliteDatabase.h"
#include "StoreValues.h"

#include "Coding/ReferenceDate.h"

#include <algorithm>

namespace {

// The values are result column numbers and must follow the order of `recipeColumns`; a column
// inserted in one place alone shifts every field after it.
enum Column {
    pk, id, created, modified, name, url, videoUrl, summary, yield, shareSlug, preparationTime, cookingTime,
    isFavorite, openCount, opened
};

const QString recipeColumns = QStringLiteral(
    "e.pk, e.id, e.created, e.modified, e.name, e.url, e.videoUrl, e.summary, e.yield, e.shareSlug, "
    "e.preparationTime, e.cookingTime, e.isFavorite, e.openCount, e.opened");

// A stored text that is absent reads as the four letters "null".
QString textOrNull(const SqliteStatement &row, int column)
{
    return row.isNull(column) ? QStringLiteral("null") : row.text(column);
}

// Collects the children of one owner at a time (rows come ordered by owner) and gives
// each owner an exactly sized list, so that a long list of recipes carries no spare
// capacity in its thousands of child lists.
template <typename T>
class Grouped
{
public:
    // Call this for each row before append(). On a change of key it first stores the previous
    // owner's children, so the rows of one owner must stand together: if they came back later, the
    // second group would replace the first.
    void owner(qint64 key, QList<T> *target)
    {
        if (key == m_key)
            return;
        flush();
        m_key = key;
        m_target = target;
    }
    bool isNewOwner(qint64 key) const { return key != m_key; }
    void append(T value) { m_buffer.append(std::move(value)); }
    void flush()
    {
        // The last owner has no following key to trigger this, so callers flush once more after
        // their loop. The target must still be at the same address by then.
        if (m_target)
            *m_target = QList<T>(std::make_move_iterator(m_buffer.begin()), std::make_move_iterator(m_buffer.end()));
        m_buffer.clear();
        m_target = nullptr;
    }

private:
    // No owner yet; the first real key differs from it and counts as new.
    qint64 m_key = -1;
    QList<T> *m_target = nullptr;
    QList<T> m_buffer;
};

// Children are copied from a prototype and given an identifier of their own: the
// records' constructors ask the system for each identifier, which a long list cannot afford.
const Recipe::IngredientSection &sectionPrototype()
{
    static const Recipe::IngredientSection prototype;
    return prototype;
}

const Recipe::IngredientSection::Ingredient &ingredientPrototype()
{
    static const Recipe::IngredientSection::Ingredient prototype;
    return prototype;
}

const Recipe::Instruction &instructionPrototype()
{
    static const Recipe::Instruction prototype;
    return prototype;
}

} // namespace

RecipeEntityReader::RecipeEntityReader(SqliteDatabase &database)
    : m_database(database)
{
}

// A row without an identifier, a creation or modification date, or a name gives no recipe, and
// read() leaves it out. Other missing fields stay empty or get a default.
std::optional<Recipe> RecipeEntityReader::convert(const SqliteStatement &row) const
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
    recipe.url = StoreValues::url(row, url);
    recipe.videoUrl = StoreValues::url(row, videoUrl);
    recipe.name = row.text(name);
    recipe.summary = row.optionalText(summary);
    recipe.yield = row.optionalText(yield);
    recipe.shareSlug = row.optionalText(shareSlug);
    recipe.preparationTime = row.int64(preparationTime);
    recipe.cookingTime = row.int64(cookingTime);
    // Computed from the two parts instead of read from the store, so it agrees with the times in
    // this record.
    recipe.totalTime = Recipe::totalTimeOf(recipe.preparationTime, recipe.cookingTime);
    recipe.isFavorite = row.int64(isFavorite) != 0;
    recipe.openCount = row.int64(openCount);
    recipe.opened = StoreValues::date(row, opened).value_or(ReferenceDate::distantPast());
    return recipe;
}

// Appends to `recipes`, which may already hold others. With `fields` the work ends after the rows;
// `widget` adds just the thumbnail; `full` reads the children without pictures; `fullWithImages`
// adds step pictures and the thumbnail.
std::optional<SqliteError> RecipeEntityReader::read(const CompiledQuery &query, RecipeLoadStrategy strategy,
    QList<Recipe> &recipes)
{
    Batch batch;
    SqliteStatement statement = m_database.prepare(query.selectSql(recipeColumns));
    statement.bindAll(query.selectArguments());
    auto error = statement.forEachRow([&](const SqliteStatement &row) {
        auto recipe = convert(row);
        if (!recipe)
            return;
        // The position is taken before the append and counts converted rows alone: if the second
        // of three rows is skipped, the third gets position 1 in a list that started empty.
        batch.rows.insert(row.int64(pk), recipes.size());
        batch.keys.append(row.int64(pk));
        recipes.append(std::move(*recipe));
    });
    if (error || batch.keys.isEmpty())
        return error;

    if (strategy == RecipeLoadStrategy::fields)
        return std::nullopt;
    if (strategy != RecipeLoadStrategy::widget) {
        if ((error = readSections(batch, recipes)))
            return error;
        if ((error = readInstructions(batch, strategy == RecipeLoadStrategy::fullWithImages, recipes)))
            return error;
        if ((error = readCategories(batch, recipes)))
            return error;
    }
    if (strategy != RecipeLoadStrategy::full)
        error = readThumbnails(batch, recipes);
    return error;
}

std::optional<SqliteError> RecipeEntityReader::readSections(const Batch &batch, QList<Recipe> &recipes)
{
    // All keys travel as one JSON text in a single parameter, so the number of recipes does not
    // run into SQLite's limit on bound variables.
    const QString keys = sqlKeyList(batch.keys);
    // section primary key -> (recipe position, section position)
    QHash<qint64, std::pair<qsizetype, qsizetype>> sections;
    SqliteStatement sectionRows = m_database.prepare(QStringLiteral(
        "SELECT pk, recipe, title FROM IngredientSectionEntity WHERE recipe IN (SELECT value FROM json_each(?)) "
        "ORDER BY recipe, \"index\", pk"));
    sectionRows.bind(1, keys);
    Grouped<Recipe::IngredientSection> sectionLists;
    qsizetype sectionCount = 0;
    auto error = sectionRows.forEachRow([&](const SqliteStatement &row) {
        const qint64 recipeKey = row.int64(1);
        const qsizetype position = batch.rows.value(recipeKey);
        // Asked before owner(), which takes over the new key and would make this test false.
        if (sectionLists.isNewOwner(recipeKey))
            sectionCount = 0;
        sectionLists.owner(recipeKey, &recipes[position].ingredientSectionList);
        // For the recipe at position 2, its second section is stored as {2, 1}, the place where
        // the ingredients will look for it.
        sections.insert(row.int64(0), {position, sectionCount++});
        Recipe::IngredientSection section = sectionPrototype();
        section.id = m_identifiers.next();
        section.title = row.optionalText(2);
        sectionLists.append(std::move(section));
    });
    // The section lists must be in the recipes before the ingredients are read, as the next loop
    // indexes into them. Until this flush the last recipe's sections exist only in the buffer.
    sectionLists.flush();
    if (error || sections.isEmpty())
        return error;

    // Ordered by section first, because here a section is the owner whose rows must stand
    // together.
    SqliteStatement ingredientRows = m_database.prepare(QStringLiteral(
        "SELECT i.section, i.text FROM IngredientEntity AS i JOIN IngredientSectionEntity AS s ON s.pk = i.section "
        "WHERE s.recipe IN (SELECT value FROM json_each(?)) ORDER BY i.section, i.\"index\", i.pk"));
    ingredientRows.bind(1, keys);
    Grouped<Recipe::IngredientSection::Ingredient> ingredientLists;
    error = ingredientRows.forEachRow([&](const SqliteStatement &row) {
        const auto [recipe, section] = sections.value(row.int64(0));
        ingredientLists.owner(row.int64(0), &recipes[recipe].ingredientSectionList[section].list);
        Recipe::IngredientSection::Ingredient ingredient = ingredientPrototype();
        ingredient.id = m_identifiers.next();
        ingredient.text = textOrNull(row, 1);
        ingredientLists.append(std::move(ingredient));
    });
    ingredientLists.flush();
    return error;
}

// Without images the fourth column is a constant NULL, so the column numbers stay the same and
// imageData stays empty.
std::optional<SqliteError> RecipeEntityReader::readInstructions(const Batch &batch, bool withImages,
    QList<Recipe> &recipes)
{
    // The step's picture is the first of its pictures by `index`, read only when wanted.
    SqliteStatement rows = m_database.prepare(
        QStringLiteral("SELECT recipe, isSection, text, ")
        + (withImages ? QStringLiteral("(SELECT image FROM ImageEntity WHERE instruction = st.pk "
                                       "ORDER BY \"index\", pk LIMIT 1)")
                      : QStringLiteral("NULL"))
        + QStringLiteral(" FROM InstructionEntity AS st WHERE recipe IN (SELECT value FROM json_each(?)) "
                         "ORDER BY recipe, \"index\", pk"));
    rows.bind(1, sqlKeyList(batch.keys));
    Grouped<Recipe::Instruction> stepLists;
    auto error = rows.forEachRow([&](const SqliteStatement &row) {
        stepLists.owner(row.int64(0), &recipes[batch.rows.value(row.int64(0))].instructions);
        Recipe::Instruction step = instructionPrototype();
        step.id = m_identifiers.next();
        step.isSection = row.int64(1) != 0;
        step.imageData = row.optionalBlob(3);
        step.text = textOrNull(row, 2);
        stepLists.append(std::move(step));
    });
    stepLists.flush();
    return error;
}

std::optional<SqliteError> RecipeEntityReader::readCategories(const Batch &batch, QList<Recipe> &recipes)
{
    QList<std::pair<qint64, qint64>> links; // (recipe, category)
    QList<qint64> categoryKeys;
    SqliteStatement rows = m_database.prepare(QStringLiteral(
        "SELECT recipe, category FROM RecipeCategoryList WHERE recipe IN (SELECT value FROM json_each(?))"));
    rows.bind(1, sqlKeyList(batch.keys));
    auto error = rows.forEachRow([&](const SqliteStatement &row) {
        links.append({row.int64(0), row.int64(1)});
        categoryKeys.append(row.int64(1));
    });
    if (error || links.isEmpty())
        return error;

    // Each category is converted (and, when smart, counted) once per read.
    std::sort(categoryKeys.begin(), categoryKeys.end());
    // std::unique removes adjacent equals only, hence the sort before it: 4, 2, 4 becomes 2, 4.
    categoryKeys.erase(std::unique(categoryKeys.begin(), categoryKeys.end()), categoryKeys.end());
    QHash<qint64, RecipeCategory> categories;
    QHash<qint64, qint64> indexByKey;
    if ((error = CategoryEntityReader(m_database).readByKeys(categoryKeys, categories, &indexByKey)))
        return error;

    // A recipe's categories follow the user's category order.
    std::sort(links.begin(), links.end(), [&](const auto &a, const auto &b) {
        // Grouping by recipe comes first, as Grouped needs it. Equal indexes fall back to the
        // category's primary key, which keeps the order the same from read to read.
        if (a.first != b.first)
            return a.first < b.first;
        const qint64 indexA = indexByKey.value(a.second);
        const qint64 indexB = indexByKey.value(b.second);
        return indexA != indexB ? indexA < indexB : a.second < b.second;
    });
    Grouped<RecipeCategory> categoryLists;
    for (const auto &[recipe, category] : links) {
        categoryLists.owner(recipe, &recipes[batch.rows.value(recipe)].categoryList);
        const auto found = categories.constFind(category);
        // A link whose category was not returned by readByKeys() is left out of the recipe's list.
        if (found != categories.constEnd())
            categoryLists.append(*found);
    }
    categoryLists.flush();
    return std::nullopt;
}

std::optional<SqliteError> RecipeEntityReader::readThumbnails(const Batch &batch, QList<Recipe> &recipes)
{
    // The first picture by `index`, whatever its kind.
    SqliteStatement rows = m_database.prepare(QStringLiteral(
        "SELECT k.value, (SELECT image FROM ImageEntity WHERE recipe = k.value ORDER BY \"index\", pk LIMIT 1) "
        "FROM json_each(?) AS k"));
    rows.bind(1, sqlKeyList(batch.keys));
    return rows.forEachRow([&](const SqliteStatement &row) {
        recipes[batch.rows.value(row.int64(0))].thumbnailData = row.optionalBlob(1);
    });
}
