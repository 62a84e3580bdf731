/*
 * Reads recipes and categories straight from the store's tables into plain rows. The recipe loads
 * share one reader, which first selects the recipes that meet an SQL condition and then repeats
 * that condition in three child queries, for ingredients, steps and category names. A map from
 * primary key to list position joins the child rows to their recipes in memory. The category list
 * is separate: it reads the stored rows, then replaces the counts of the last five with
 * hand-written queries, so it depends on the order in which StoreGenerator stores its categories.
 */
#include "HandWrittenReads.h"

#include "Data/CoreData/FoldedText.h"
#include "Data/CoreData/SqliteDatabase.h"

#include <QHash>

#include <cstdio>
#include <functional>

namespace HandWrittenReads {

namespace {

// A baseline that failed to read must say so, not pass for a fast one.
void readOrReport(SqliteStatement &statement, const std::function<void(const SqliteStatement &)> &row)
{
    if (const auto error = statement.forEachRow(row))
        std::printf("hand-written read failed: %s\n", qPrintable(error->description()));
}

// The condition in `where` is pasted into the SQL, refers to the recipe table as `e`, and numbers
// its parameters from ?1 in the order of `terms`. Four statements are run in total, however many
// recipes match, instead of one set of child queries per recipe.
QList<RecipeRow> readRecipes(SqliteDatabase &database, const QString &where, const QStringList &terms)
{
    QList<RecipeRow> rows;
    // Maps a recipe's primary key to its index in `rows`. An index stays valid while the list
    // grows, where a reference to a row might not.
    QHash<qint64, qsizetype> position;
    SqliteStatement recipes = database.prepare(QStringLiteral(
        "SELECT pk, id, created, modified, opened, name, url, summary, yield, preparationTime, cookingTime, openCount, "
        "isFavorite FROM RecipeEntity AS e WHERE ") + where + QStringLiteral(" ORDER BY pk"));
    // SQLite numbers parameters from 1, so terms[0] goes to ?1. A number used twice in the
    // condition, as in the text search, needs only one bind.
    for (qsizetype i = 0; i < terms.size(); ++i)
        recipes.bind(int(i) + 1, terms[i]);
    readOrReport(recipes, [&](const SqliteStatement &r) {
        RecipeRow row;
        // The column numbers follow the SELECT list above, so a column added or moved there must
        // be matched here.
        row.pk = r.int64(0);
        row.id = r.blob(1);
        row.created = r.real(2);
        row.modified = r.real(3);
        row.opened = r.real(4);
        row.name = r.text(5);
        row.url = r.text(6);
        row.summary = r.text(7);
        row.yield = r.text(8);
        row.preparationTime = r.int64(9);
        row.cookingTime = r.int64(10);
        row.openCount = r.int64(11);
        row.isFavorite = r.int64(12) != 0;
        // The size before the append is the index the new row is about to get: the third recipe
        // read is stored under position 2. The key must be taken before the row is moved from.
        position.insert(row.pk, rows.size());
        rows.append(std::move(row));
    });
    // Every recipe needs no selection of children; otherwise the same condition again.
    const QString chosen = where == QLatin1String("1")
        ? QStringLiteral("(SELECT pk FROM RecipeEntity)")
        : QStringLiteral("(SELECT pk FROM RecipeEntity AS e WHERE ") + where + QLatin1Char(')');
    // Each child statement contains the condition again and so needs its own binds. For a full
    // load `terms` is empty and nothing is bound.
    auto bindTerm = [&](SqliteStatement &statement) {
        for (qsizetype i = 0; i < terms.size(); ++i)
            statement.bind(int(i) + 1, terms[i]);
    };
    // The inner join gives one row per ingredient, with the section's title repeated on each. A
    // section without ingredients gives no row.
    SqliteStatement sections = database.prepare(QStringLiteral(
        "SELECT s.recipe, s.title, i.text FROM IngredientSectionEntity AS s JOIN IngredientEntity AS i "
        "ON i.section = s.pk WHERE s.recipe IN ") + chosen + QStringLiteral(" ORDER BY s.recipe, s.\"index\", i.\"index\""));
    bindTerm(sections);
    readOrReport(sections, [&](const SqliteStatement &r) {
        // QHash::value gives 0 for an unknown key, which would be the first recipe. Repeating the
        // recipes' own condition in the child query keeps its keys among those already in the map.
        RecipeRow &row = rows[position.value(r.int64(0))];
        // The title comes back with each ingredient, so it is stored just once, from the recipe's
        // first row.
        if (row.sectionTitles.isEmpty())
            row.sectionTitles.append(r.text(1));
        row.ingredients.append(r.text(2));
    });
    SqliteStatement steps = database.prepare(QStringLiteral(
        "SELECT recipe, text FROM InstructionEntity WHERE recipe IN ") + chosen + QStringLiteral(" ORDER BY recipe, \"index\""));
    bindTerm(steps);
    readOrReport(steps, [&](const SqliteStatement &r) { rows[position.value(r.int64(0))].steps.append(r.text(1)); });
    // A recipe in several categories gives one row per category here, which become its category
    // names in the categories' own order.
    SqliteStatement categories = database.prepare(QStringLiteral(
        "SELECT rc.recipe, c.name FROM RecipeCategoryList AS rc JOIN CategoryEntity AS c ON c.pk = rc.category "
        "WHERE rc.recipe IN ") + chosen + QStringLiteral(" ORDER BY rc.recipe, c.\"index\""));
    bindTerm(categories);
    readOrReport(categories, [&](const SqliteStatement &r) {
        rows[position.value(r.int64(0))].categoryNames.append(r.text(1));
    });
    return rows;
}

// Runs a query that yields a single number. The blobs fill plain ? parameters from left to right.
// The result is -1 when no row arrives, which keeps that case apart from a true count of 0.
qint64 count(SqliteDatabase &database, const QString &sql, const QList<QByteArray> &blobs = {})
{
    SqliteStatement statement = database.prepare(sql);
    for (qsizetype i = 0; i < blobs.size(); ++i)
        statement.bind(int(i) + 1, blobs[i]);
    return statement.step() == SqliteStatement::Step::Row ? statement.int64(0) : -1;
}

} // namespace

QList<RecipeRow> fullLoad(SqliteDatabase &database)
{
    return readRecipes(database, QStringLiteral("1"), {});
}

QList<RecipeRow> search(SqliteDatabase &database, const QString &term)
{
    // instr gives the 1-based place of a match and 0 for none, hence the test for more than 0. The
    // term is folded here because both columns hold folded text, and a match in the name alone is
    // enough.
    return readRecipes(database,
        QStringLiteral("instr(e.nameFolded, ?1) > 0 OR EXISTS (SELECT 1 FROM IngredientSectionEntity AS s "
                       "JOIN IngredientEntity AS i ON i.section = s.pk WHERE s.recipe = e.pk "
                       "AND instr(i.textFolded, ?1) > 0)"),
        {FoldedText::fold(term)});
}

// Builds one EXISTS per term, joined by AND: two terms use ?1 and ?2 and may be met by different
// ingredients of the recipe. At least one term is required, since the WHERE clause has no other
// condition, and the terms must arrive already folded.
QList<RecipeRow> withAllIngredients(SqliteDatabase &database, const QStringList &foldedTerms)
{
    QStringList conditions;
    for (qsizetype i = 0; i < foldedTerms.size(); ++i)
        conditions << QStringLiteral("EXISTS (SELECT 1 FROM IngredientSectionEntity AS s JOIN IngredientEntity AS i "
                                     "ON i.section = s.pk WHERE s.recipe = e.pk AND instr(i.textFolded, ?%1) > 0)")
                          .arg(i + 1);
    return readRecipes(database, conditions.join(QStringLiteral(" AND ")), foldedTerms);
}

QList<CategoryRow> categoryList(SqliteDatabase &database)
{
    QList<CategoryRow> rows;
    SqliteStatement categories = database.prepare(QStringLiteral(
        "SELECT id, name, imageInfo, smartPredicate, colorHex, numberOfRecipes FROM CategoryEntity ORDER BY \"index\""));
    readOrReport(categories, [&](const SqliteStatement &r) {
        rows.append({r.blob(0), r.text(1), r.text(2), r.blob(3), r.int64(4), r.int64(5)});
    });
    // The generator's five rules, each written as SQL by hand.
    const QString ingredientCumin = QStringLiteral(
        "EXISTS (SELECT 1 FROM IngredientSectionEntity AS s JOIN IngredientEntity AS i ON i.section = s.pk "
        "WHERE s.recipe = e.pk AND instr(i.textFolded, 'cumin') > 0)");
    // Taken before the two static rows are appended, while the smart categories are still the last
    // five. With 30 stored categories it is 25, so the rules fill rows 25 to 29 and the result has
    // 32 rows. The order below must stay that of smartRule in StoreGenerator.
    const qsizetype smart = rows.size() - 5;
    rows[smart + 0].count = count(database, QStringLiteral("SELECT count(*) FROM RecipeEntity WHERE isFavorite = 1"));
    // A cooking time of 0 is left out. The generated times are 0 to 4200 in steps of 600, so 600,
    // 1200 and 1800 match: three recipes in eight.
    rows[smart + 1].count = count(database,
        QStringLiteral("SELECT count(*) FROM RecipeEntity WHERE cookingTime > 0 AND cookingTime <= 1800"));
    rows[smart + 2].count = count(database, QStringLiteral("SELECT count(*) FROM RecipeEntity AS e WHERE ") + ingredientCumin);
    // Rows 0 and 1 are the first two plain categories, the same two the generated rule names.
    // EXISTS counts a recipe once even if it is in both.
    rows[smart + 3].count = count(database,
        QStringLiteral("SELECT count(*) FROM RecipeEntity AS e WHERE EXISTS (SELECT 1 FROM RecipeCategoryList AS rc "
                       "JOIN CategoryEntity AS c ON c.pk = rc.category WHERE rc.recipe = e.pk AND c.id IN (?, ?))"),
        {rows[0].id, rows[1].id});
    // The limit belongs in the inner query: there it caps the recipes counted at 20, while on the
    // outer one it would only cap the single result row.
    rows[smart + 4].count = count(database,
        QStringLiteral("SELECT count(*) FROM (SELECT pk FROM RecipeEntity WHERE isFavorite = 0 AND cookingTime >= 600 "
                       "AND cookingTime <= 3600 ORDER BY created DESC LIMIT 20)"));
    rows.append({{}, QStringLiteral("new"), {}, {}, 0,
        count(database, QStringLiteral("SELECT count(*) FROM (SELECT pk FROM RecipeEntity ORDER BY created DESC LIMIT 10)"))});
    rows.append({{}, QStringLiteral("favorite"), {}, {}, 0,
        count(database, QStringLiteral("SELECT count(*) FROM RecipeEntity WHERE isFavorite = 1"))});
    return rows;
}

} // namespace HandWrittenReads
