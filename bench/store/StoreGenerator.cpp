/*
 * Builds a repeatable collection and writes it to the store in one transaction. The categories are
 * made first, plain ones before smart ones, because the smart rules and the recipes both refer to
 * the plain ones. Texts, amounts and picture bytes come from a generator with a fixed seed, while
 * ids, dates, flags and times are worked out from the recipe's number. The order of the categories
 * and the rules of the smart ones are matched by the SQL in HandWrittenReads::categoryList, so the
 * two must change together.
 */
#include "StoreGenerator.h"

#include "Data/CoreData/EntityInserter.h"
#include "Data/CoreData/SqliteDatabase.h"
#include "Data/CoreData/SqliteTransaction.h"

#include "Coding/ReferenceDate.h"
#include "Coding/UuidText.h"

#include <QRandomGenerator>

namespace StoreGenerator {

namespace {

// Cumin must stay in the list, as one smart rule looks for it. Saffron must stay out, so that the
// search term occurs only where fill puts it.
const QStringList words = {
    QStringLiteral("tomato"), QStringLiteral("onion"), QStringLiteral("butter"), QStringLiteral("flour"),
    QStringLiteral("crème fraîche"), QStringLiteral("pepper"), QStringLiteral("lemon"), QStringLiteral("olive oil"),
    QStringLiteral("parsley"), QStringLiteral("chicken"), QStringLiteral("rice"), QStringLiteral("sugar"),
    QStringLiteral("cumin"), QStringLiteral("thyme"), QStringLiteral("potato"), QStringLiteral("carrot"),
    QStringLiteral("milk"), QStringLiteral("egg"), QStringLiteral("salt"), QStringLiteral("basil")};

// Joins `words_` random entries, with a capital at the start and a full stop at the end. The count
// must be at least 1, since the first entry is accessed without a check. Some entries are two
// words long, so the text can have more words than asked for.
QString sentence(QRandomGenerator &random, int words_)
{
    QStringList parts;
    for (int i = 0; i < words_; ++i)
        parts << words[random.bounded(words.size())];
    parts.first()[0] = parts.first()[0].toUpper();
    return parts.join(QLatin1Char(' ')) + QLatin1Char('.');
}

// The position `n` decides the rule, and the hand-written counts rely on the same order. Rule 3
// takes the ids of the first two plain categories, so at least two must exist.
CategoryPredicate smartRule(int n, const QList<RecipeCategory> &plain)
{
    using Filters = CategoryPredicate::Filters;
    using Compound = QueryPredicate::CompoundType;
    switch (n) {
    case 0:
        return CategoryPredicate(std::nullopt, std::nullopt, Compound::and_, true);
    case 1:
        return CategoryPredicate(std::nullopt, std::nullopt, Compound::and_, std::nullopt, std::nullopt, std::nullopt,
            Filters::CookTime::to(1800));
    case 2:
        return CategoryPredicate(std::nullopt, std::nullopt, Compound::and_, std::nullopt,
            Filters::Ingredients::any({QStringLiteral("Cumin")}));
    case 3:
        return CategoryPredicate(std::nullopt, std::nullopt, Compound::and_, std::nullopt, std::nullopt,
            Filters::Categories::some(2, {UuidText::toText(plain[0].id), UuidText::toText(plain[1].id)}));
    default:
        // The only rule with a limit and a sort: the 20 newest recipes that are not favorites and
        // cook for 600 to 3600 seconds.
        return CategoryPredicate(20, Sort(Sort::Kind::created, false), Compound::and_, false, std::nullopt,
            std::nullopt, Filters::CookTime::interval(600, 3600));
    }
}

} // namespace

QString searchTerm()
{
    return QStringLiteral("saffron");
}

// Returns the first error, or nothing on success. `categories` is replaced before the database is
// touched, so the caller has the list even if a later insert fails.
std::optional<SqliteError> fill(SqliteDatabase &database, const Shape &shape, QList<RecipeCategory> &categories)
{
    // The fixed seed gives the same sequence in each run. Adding, removing or moving a draw
    // changes all the data generated after it.
    QRandomGenerator random(20261226);
    QList<RecipeCategory> plain;
    for (int i = 0; i < shape.plainCategories; ++i)
        plain << RecipeCategory(QUuid::createUuidV5(QUuid(), QStringLiteral("category %1").arg(i)), QStringLiteral("Category %1").arg(i),
            RecipeCategory::defaultCategoryColorHex, RecipeCategory::ImageKind::categoryImage(i), false, 0);
    categories = plain;
    for (int i = 0; i < shape.smartCategories; ++i)
        categories << RecipeCategory(QUuid::createUuidV5(QUuid(), QStringLiteral("smart %1").arg(i)),
            RecipeCategory::defaultSmartCategoryType(), QStringLiteral("Smart %1").arg(i),
            RecipeCategory::defaultCategoryColorHex, RecipeCategory::defaultCategoryImage(), false, 0,
            smartRule(i, plain));

    SqliteTransaction transaction(database);
    if (transaction.beginError())
        return transaction.beginError();
    // The position is passed along with each category and keeps the smart ones last, where the
    // baseline expects them.
    for (qsizetype i = 0; i < categories.size(); ++i) {
        auto inserted = EntityInserter::insertCategory(database, categories[i], i);
        if (auto *error = std::get_if<SqliteError>(&inserted))
            return *error;
    }
    QByteArray thumbnail(shape.thumbnailBytes, Qt::Uninitialized);
    for (int n = 0; n < shape.recipes; ++n) {
        // Each recipe gets fresh random bytes, so no two pictures are alike and they hardly
        // compress. At the default size that is 10,000 times 51,200 bytes, about 512 MB.
        for (char &byte : thumbnail)
            byte = char(random.bounded(256));
        // One recipe in twenty holds the search term, half of them in the name and half in an
        // ingredient. Recipes 0, 40 and 80 have it in the name, 20 and 60 in their fourth
        // ingredient; of 10,000 recipes 500 match, 250 each way.
        const bool searched = n % 20 == 0;
        Recipe recipe;
        recipe.id = QUuid::createUuidV5(QUuid(), QString::number(n));
        // One hour apart, so no two recipes share a creation date and the newest 10 or 20 are
        // never a matter of ties.
        recipe.created = ReferenceDate::epoch().addSecs(qint64(n) * 3600);
        recipe.modified = recipe.created;
        recipe.opened = n % 3 ? ReferenceDate::distantPast() : recipe.created.addDays(2);
        recipe.openCount = n % 7;
        recipe.name = sentence(random, 3) + (searched && n % 40 == 0 ? QStringLiteral(" with saffron") : QString());
        recipe.summary = sentence(random, 30);
        recipe.yield = QStringLiteral("%1 servings").arg(1 + n % 6);
        recipe.url = QUrl(QStringLiteral("https://recipes.example.org/%1").arg(n));
        recipe.preparationTime = 300 * (n % 5);
        recipe.cookingTime = 600 * (n % 8);
        recipe.isFavorite = n % 4 == 0;
        QList<Recipe::IngredientSection::Ingredient> ingredients;
        for (int i = 0; i < shape.ingredients; ++i) {
            const QString line = QStringLiteral("%1 g ").arg(10 + random.bounded(500)) + sentence(random, 3);
            // The capital S makes the search depend on folding. The replaced line has already been
            // drawn, so the random sequence does not depend on which recipes are searched.
            ingredients << Recipe::IngredientSection::Ingredient(
                searched && n % 40 != 0 && i == 3 ? QStringLiteral("1 pinch Saffron threads") : line);
        }
        recipe.ingredientSectionList = {Recipe::IngredientSection(std::nullopt, ingredients)};
        for (int i = 0; i < shape.steps; ++i)
            recipe.instructions << Recipe::Instruction(false, std::nullopt, sentence(random, 30));
        for (int i = 0; i < shape.categoriesPerRecipe; ++i)
            recipe.categoryList << plain[(n + i * 7) % plain.size()];
        recipe.thumbnailData = thumbnail;
        auto inserted = EntityInserter::insertRecipe(database, recipe, true);
        if (auto *error = std::get_if<SqliteError>(&inserted))
            return *error;
    }
    // The early returns above leave without reaching this commit, so it runs only when every
    // insert has succeeded.
    return transaction.commit();
}

} // namespace StoreGenerator
