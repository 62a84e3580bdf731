/*
 * Turns stored recipes and categories into search index items. searchableItems chooses the reading
 * path by entity name and by the two virtual switches that subclasses override; recipeItems or
 * categoryItems then reads the records and gives each item an object URI, a domain and its
 * attributes. Keys without a record are skipped, so the answer can be shorter than the key list,
 * while a failed read ends the call with its error and no items.
 */
#include "SpotlightDelegate.h"

#include "Data/CoreData/CategoryEntityReader.h"
#include "Data/CoreData/ObjectUri.h"
#include "Data/CoreData/RecipeEntityReader.h"
#include "Data/CoreData/SqliteDatabase.h"


namespace {

const QString recipeEntity = QStringLiteral("RecipeEntity");
const QString categoryEntity = QStringLiteral("CategoryEntity");

// The names of the categories a recipe is filed in, unchanged.
[[nodiscard]] std::variant<QStringList, SqliteError> categoryNames(SqliteStatement &statement, qint64 recipe)
{
    // One prepared statement serves recipe after recipe. SQLite refuses a new binding on a
    // statement that has been stepped and not reset, so the reset must come first.
    statement.reset();
    statement.bind(1, recipe);
    QStringList names;
    if (auto error = statement.forEachRow([&](const SqliteStatement &row) { names << row.text(0); }))
        return *error;
    return names;
}

// Flattens the sections into one text and drops their boundaries: sections (flour, salt) and
// (butter) give three lines. The line break keeps the last word of one ingredient apart from the
// first of the next.
QString ingredientLines(const Recipe &recipe)
{
    QStringList lines;
    for (const Recipe::IngredientSection &section : recipe.ingredientSectionList) {
        for (const Recipe::IngredientSection::Ingredient &ingredient : section.list)
            lines << ingredient.text;
    }
    return lines.join(u'\n');
}

} // namespace

QString SpotlightDelegate::domainIdentifier(const QString &storeIdentifier) const
{
    return storeIdentifier;
}

QString SpotlightDelegate::indexName() const
{
    return {};
}

std::variant<QList<SearchableItem>, SqliteError> SpotlightDelegate::searchableItems(SqliteDatabase &database,
    const QString &storeIdentifier, const QString &entityName, const QList<qint64> &keys) const
{
    if (keys.isEmpty())
        return QList<SearchableItem>();
    if (entityName == recipeEntity && indexesRecipes())
        return recipeItems(database, storeIdentifier, keys);
    if (entityName == categoryEntity && indexesCategories())
        return categoryItems(database, storeIdentifier, keys);
    // An unknown entity, or one switched off by a subclass, is no error. SpotlightIndexer::write
    // takes the keys left without an item as gone from the index.
    return QList<SearchableItem>();
}

std::variant<QList<SearchableItem>, SqliteError> SpotlightDelegate::recipeItems(SqliteDatabase &database,
    const QString &storeIdentifier, const QList<qint64> &keys) const
{
    // Prepared once, outside the loop, and run again for each key. The order by key keeps a
    // recipe's keywords in the same order from one run to the next.
    SqliteStatement names = database.prepare(QStringLiteral(
        "SELECT c.name FROM RecipeCategoryList AS l JOIN CategoryEntity AS c ON c.pk = l.category "
        "WHERE l.recipe = ? AND c.name IS NOT NULL ORDER BY c.pk"));
    QList<SearchableItem> items;
    RecipeEntityReader reader(database);
    for (qint64 key : keys) {
        CompiledQuery query;
        query.table = recipeEntity;
        query.where = QStringLiteral("e.pk = ?");
        query.arguments.emplace_back(key);
        QList<Recipe> read;
        if (auto error = reader.read(query, RecipeLoadStrategy::full, read))
            return *error;
        // The recipe was deleted, or its row does not convert to a record.
        if (read.isEmpty())
            continue;
        const Recipe &recipe = read.first();
        SearchableItem item;
        item.uniqueIdentifier = ObjectUri{storeIdentifier, recipeEntity, key}.url().toString();
        item.domainIdentifier = domainIdentifier(storeIdentifier);
        item.attributeSet = recipe.contentAttributeSet();
        auto keywords = categoryNames(names, key);
        if (const auto *error = std::get_if<SqliteError>(&keywords))
            return *error;
        // Added to the keywords the recipe's own attribute set may already hold, not put in their
        // place.
        item.attributeSet.keywords += std::get<QStringList>(keywords);
        item.textContent = ingredientLines(recipe);
        items.append(std::move(item));
    }
    return items;
}

std::variant<QList<SearchableItem>, SqliteError> SpotlightDelegate::categoryItems(SqliteDatabase &database,
    const QString &storeIdentifier, const QList<qint64> &keys) const
{
    QHash<qint64, RecipeCategory> categories;
    if (auto error = CategoryEntityReader(database).readByKeys(keys, categories))
        return *error;
    QList<SearchableItem> items;
    // The hash has no order of its own, so walking the keys is what gives the items in key order.
    for (qint64 key : keys) {
        const auto found = categories.constFind(key);
        if (found == categories.constEnd())
            continue;
        SearchableItem item;
        item.uniqueIdentifier = ObjectUri{storeIdentifier, categoryEntity, key}.url().toString();
        item.domainIdentifier = domainIdentifier(storeIdentifier);
        item.attributeSet = found->contentAttributeSet();
        items.append(std::move(item));
    }
    return items;
}
