/*
 * Fills a database with made-up recipes in which one word is rare and another common, so that
 * searches have a known number of matches. The caller's shape sets how many recipes there are, how
 * many ingredients each has and how often the two words turn up. Everything else is drawn from a
 * vocabulary free of both words, with a fixed seed, so equal shapes give equal text. All rows go
 * in under one transaction, and the first error ends the work and is returned.
 */
#include "SearchCollection.h"

#include "Data/CoreData/EntityInserter.h"
#include "Data/CoreData/SqliteDatabase.h"
#include "Data/CoreData/SqliteTransaction.h"

#include "Coding/ReferenceDate.h"

#include <QRandomGenerator>

namespace SearchCollection {

namespace {

// Neither the rare nor the common word, nor any three letters of the rare one.
const QStringList vocabulary = {
    QStringLiteral("tomato"), QStringLiteral("onion"), QStringLiteral("butter"), QStringLiteral("flour"),
    QStringLiteral("crème fraîche"), QStringLiteral("pepper"), QStringLiteral("lemon"), QStringLiteral("olive oil"),
    QStringLiteral("parsley"), QStringLiteral("rice"), QStringLiteral("sugar"), QStringLiteral("cumin"),
    QStringLiteral("thyme"), QStringLiteral("potato"), QStringLiteral("carrot"), QStringLiteral("milk"),
    QStringLiteral("egg"), QStringLiteral("salt"), QStringLiteral("basil"), QStringLiteral("garlic"),
    QStringLiteral("beans"), QStringLiteral("lentils"), QStringLiteral("yoghurt"), QStringLiteral("mint"),
    QStringLiteral("pork"), QStringLiteral("beef"), QStringLiteral("celery"), QStringLiteral("leek"),
    QStringLiteral("mushroom"), QStringLiteral("spinach"), QStringLiteral("walnuts"), QStringLiteral("honey"),
    QStringLiteral("vinegar"), QStringLiteral("ginger"), QStringLiteral("noodles"), QStringLiteral("tofu")};

// The count must be at least 1, since the first part is capitalised. It counts vocabulary entries,
// so the text can hold more words: "olive oil" is one entry.
QString words(QRandomGenerator &random, int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << vocabulary[random.bounded(vocabulary.size())];
    parts.first()[0] = parts.first()[0].toUpper();
    return parts.join(QLatin1Char(' '));
}

} // namespace

// fill writes this word out itself, as "Saffron", so the two must be changed together.
QString rareWord()
{
    return QStringLiteral("saffron");
}

// fill writes it as "Chicken" in names and "chicken" in ingredients.
QString commonWord()
{
    return QStringLiteral("chicken");
}

std::optional<SqliteError> fill(SqliteDatabase &database, const Shape &shape)
{
    QRandomGenerator random(20261229);
    // Spreads the rare recipes evenly: 1000 recipes with 10 rare ones give a step of 100. The
    // inner maximum avoids dividing by zero, the outer one a step of zero.
    const int rareStep = std::max(1, shape.recipes / std::max(1, shape.rareRecipes));
    SqliteTransaction transaction(database);
    if (transaction.beginError())
        return transaction.beginError();
    for (int n = 0; n < shape.recipes; ++n) {
        // The second condition caps the number. With 1000 recipes and 300 rare ones the step is 3,
        // which alone would match 334 times; the cap stops after n = 897.
        const bool rare = n % rareStep == 0 && n / rareStep < shape.rareRecipes;
        // commonEvery must not be zero. A value of 4 picks n = 1, 5, 9 and so on.
        const bool common = n % shape.commonEvery == 1;
        Recipe recipe;
        // Derived from n, so a recipe has the same id in every run.
        recipe.id = QUuid::createUuidV5(QUuid(), QString::number(n));
        recipe.created = ReferenceDate::epoch().addSecs(qint64(n) * 3600);
        recipe.modified = recipe.created;
        recipe.opened = ReferenceDate::distantPast();
        // Only some common recipes carry the word in their name too: of 1, 5 and 9 just 9, which
        // is divisible by 3.
        recipe.name = words(random, 3) + (common && n % 3 == 0 ? QStringLiteral(" with Chicken") : QString());
        recipe.cookingTime = 600 * (n % 8);
        QList<Recipe::IngredientSection::Ingredient> ingredients;
        for (int i = 0; i < shape.ingredients; ++i) {
            // Drawn even when it is replaced below, so the special lines do not shift the random
            // text that follows. They need at least 4 ingredients for the rare word and 6 for the
            // common one.
            QString line = QString::number(10 + random.bounded(500)) + QStringLiteral(" g ") + words(random, 2);
            if (rare && i == 3)
                line = QStringLiteral("1 pinch Saffron threads");
            else if (common && i == 5)
                line = QStringLiteral("2 chicken thighs");
            ingredients << Recipe::IngredientSection::Ingredient(line);
        }
        recipe.ingredientSectionList = {Recipe::IngredientSection(std::nullopt, ingredients)};
        for (int i = 0; i < 4; ++i)
            recipe.instructions << Recipe::Instruction(false, std::nullopt, words(random, 12));
        auto inserted = EntityInserter::insertRecipe(database, recipe, false);
        if (auto *error = std::get_if<SqliteError>(&inserted))
            return *error;
    }
    // An empty result means that the whole collection has been committed.
    return transaction.commit();
}

} // namespace SearchCollection
