/*
 * Fills one store with four recipes and then runs table-driven queries against it, checking which
 * recipes come back. initTestCase writes the recipes and categories once and the later tests share
 * them, so a test that adds something has to remove it again. A rule row is run twice, first as a
 * direct fetch and then as a stored smart category whose count must agree with the same expected
 * list. The remaining tests search by name and check that a request the store can't run is
 * answered with an error.
 */
#include "StoreFixture.h"

#include "Data/CoreData/ListProvider.h"

#include <QTest>

using namespace StoreFixture;
using Filters = CategoryPredicate::Filters;
using Compound = QueryPredicate::CompoundType;

// QTest keeps table values in QVariants, so the type has to be known to the meta-type system
// before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(CategoryPredicate)

// Every rule of a smart category against one small collection whose ingredient lines
// hold the characters that SQL patterns and quoting give a meaning to.
class tst_SmartRules : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CoreDataService> m_service;
    // The rules name categories by id, so the rows must use the very objects that initTestCase
    // stored.
    RecipeCategory m_desserts = category(QStringLiteral("Desserts"));
    RecipeCategory m_mains = category(QStringLiteral("Mains"));
    RecipeCategory m_quick = category(QStringLiteral("Quick"));

    // A filter left at nullopt takes no part in the rule. For favourite that gives three cases:
    // nullopt ignores the flag, true asks for favourites, false for the others. The two leading
    // nullopts in the call are the limit and the sort, so a predicate built here has no order and
    // its result is compared as a set.
    static CategoryPredicate rule(Compound compound, std::optional<bool> favourite,
        std::optional<Filters::Ingredients> ingredients = std::nullopt,
        std::optional<Filters::Categories> categories = std::nullopt,
        std::optional<Filters::CookTime> cookTime = std::nullopt)
    {
        return CategoryPredicate(std::nullopt, std::nullopt, compound, favourite, ingredients, categories, cookTime);
    }
    // With one condition under and_, the result depends on that condition alone.
    static CategoryPredicate ingredients(Filters::Ingredients condition)
    {
        return rule(Compound::and_, std::nullopt, condition);
    }
    static CategoryPredicate categories(Filters::Categories condition)
    {
        return rule(Compound::and_, std::nullopt, std::nullopt, condition);
    }
    static CategoryPredicate cookTime(Filters::CookTime condition)
    {
        return rule(Compound::and_, std::nullopt, std::nullopt, std::nullopt, condition);
    }

    // Category rules take ids as text, which is also what lets a row pass a malformed one.
    QString id(const RecipeCategory &category) const { return UuidText::toText(category.id); }

private slots:
    void initTestCase()
    {
        m_service = loadedService();
        QVERIFY(m_service);
        Recipe creme = recipe(QStringLiteral("Crème brûlée"), 1);
        creme.isFavorite = true;
        creme.cookingTime = 1800;
        creme.ingredientSectionList = {section({QStringLiteral("200 ml Crème fraîche"), QStringLiteral("Sugar")})};
        creme.categoryList = {m_desserts};
        Recipe steak = recipe(QStringLiteral("Steak"), 2);
        // Salt and Pepper sit in different sections, so a rule asking for both has to look across
        // the whole recipe. No cooking time is set here, and the rows below treat this recipe as
        // having a time of 0.
        steak.ingredientSectionList = {section({QStringLiteral("100% beef"), QStringLiteral("Salt")}),
            section({QStringLiteral("Pepper")}, QStringLiteral("Sauce"))};
        steak.categoryList = {m_mains, m_quick};
        Recipe odd = recipe(QStringLiteral("Odd"), 3);
        odd.cookingTime = 600;
        // The apostrophe, double quote, backslash and underscore occur in no other recipe's
        // ingredients, so a search for one of them must find this recipe alone. It also belongs to
        // no category.
        odd.ingredientSectionList = {section({QStringLiteral("Tom's \"special\" sauce"), QStringLiteral("back\\slash"),
            QStringLiteral("under_score")})};
        Recipe plain = recipe(QStringLiteral("Plain"), 4);
        plain.isFavorite = true;
        plain.cookingTime = 3600;
        // This recipe has no ingredients, which makes it the one that negated ingredient rules
        // must still let through.
        plain.categoryList = {m_quick};
        QVERIFY(write(*m_service, [&](SqliteDatabase &db) {
            // Two stored rows share the Quick id, as a sync can leave them.
            return insert(db, {m_desserts, m_mains, m_quick, m_quick}, {creme, steak, odd, plain});
        }));
    }

    // The expected names are listed in the order of insertion for reading. That order counts only
    // in the row whose predicate has a sort.
    void selectsExactlyTheMatchingRecipes_data()
    {
        QTest::addColumn<CategoryPredicate>("predicate");
        QTest::addColumn<QStringList>("expected");
        const QString creme = QStringLiteral("Crème brûlée"), steak = QStringLiteral("Steak"),
                      odd = QStringLiteral("Odd"), plain = QStringLiteral("Plain");

        QTest::newRow("no filters") << CategoryPredicate() << QStringList{creme, steak, odd, plain};
        // An "and" of nothing is true for each recipe, while an "or" of nothing is true for none,
        // hence four names here and an empty list in the next row.
        QTest::newRow("and without conditions") << rule(Compound::and_, std::nullopt) << QStringList{creme, steak, odd, plain};
        QTest::newRow("or without conditions") << rule(Compound::or_, std::nullopt) << QStringList{};
        QTest::newRow("favourites") << rule(Compound::and_, true) << QStringList{creme, plain};
        QTest::newRow("not favourites") << rule(Compound::and_, false) << QStringList{steak, odd};
        // Negating "is a favourite" must give the same recipes as asking for favourite = false in
        // the row above.
        QTest::newRow("not: negation of one condition") << rule(Compound::not_, true) << QStringList{steak, odd};

        // The text is found inside "200 ml Crème fraîche", so case and accents must not count and
        // part of a line is enough.
        QTest::newRow("ingredient without accents finds accented") << ingredients(Filters::Ingredients::any({QStringLiteral("creme")})) << QStringList{creme};
        QTest::newRow("ingredient in capitals") << ingredients(Filters::Ingredients::any({QStringLiteral("FRAÎCHE")})) << QStringList{creme};
        // As a LIKE wildcard, % would match any ingredient line and bring back Crème brûlée and
        // Odd too. As a character it occurs only in "100% beef".
        QTest::newRow("percent is a character") << ingredients(Filters::Ingredients::any({QStringLiteral("%")})) << QStringList{steak};
        // As a wildcard, _ would match any single character and so any ingredient line that isn't
        // empty. As a character it is only in "under_score".
        QTest::newRow("underscore is a character") << ingredients(Filters::Ingredients::any({QStringLiteral("_")})) << QStringList{odd};
        QTest::newRow("apostrophe") << ingredients(Filters::Ingredients::any({QStringLiteral("Tom's")})) << QStringList{odd};
        QTest::newRow("double quote") << ingredients(Filters::Ingredients::any({QStringLiteral("\"special\"")})) << QStringList{odd};
        // After C++ unescaping the text is k\s, which lies in the middle of back\slash.
        QTest::newRow("backslash") << ingredients(Filters::Ingredients::any({QStringLiteral("k\\s")})) << QStringList{odd};
        // Were this spliced into the statement, it could close the literal and make the condition
        // true for every recipe. Taken as text, it occurs in no ingredient.
        QTest::newRow("sql in the text") << ingredients(Filters::Ingredients::any({QStringLiteral("') OR 1=1 --")})) << QStringList{};
        QTest::newRow("any of two") << ingredients(Filters::Ingredients::any({QStringLiteral("sugar"), QStringLiteral("pepper")})) << QStringList{creme, steak};
        // The two words are met by two different lines: Salt in the first section and Pepper in
        // the one named Sauce.
        QTest::newRow("all, across sections") << ingredients(Filters::Ingredients::all({QStringLiteral("salt"), QStringLiteral("pepper")})) << QStringList{steak};
        QTest::newRow("all, one missing") << ingredients(Filters::Ingredients::all({QStringLiteral("salt"), QStringLiteral("sugar")})) << QStringList{};
        QTest::newRow("not one") << ingredients(Filters::Ingredients::not_({QStringLiteral("salt")})) << QStringList{creme, odd, plain};
        // One hit is enough to exclude a recipe: Sugar removes Crème brûlée and Salt removes
        // Steak. Neither contains both words, so a rule that excluded only recipes with both would
        // wrongly keep them.
        QTest::newRow("not several: none of them") << ingredients(Filters::Ingredients::not_({QStringLiteral("salt"), QStringLiteral("sugar")})) << QStringList{odd, plain};
        // Any string contains the empty string, so a plain "contains" test would return each
        // recipe with ingredients. The rule expected here is the opposite.
        QTest::newRow("empty text matches nothing") << ingredients(Filters::Ingredients::any({QString()})) << QStringList{};

        QTest::newRow("in any category") << categories(Filters::Categories::any()) << QStringList{creme, steak, plain};
        QTest::newRow("in no category") << categories(Filters::Categories::no()) << QStringList{odd};
        // The first argument of some() chooses the mode: 0 is none of, 1 is all of, 2 is one of.
        // Odd has no category and therefore passes "none of".
        QTest::newRow("in none of") << categories(Filters::Categories::some(0, {id(m_desserts)})) << QStringList{steak, odd, plain};
        QTest::newRow("in all of") << categories(Filters::Categories::some(1, {id(m_mains), id(m_quick)})) << QStringList{steak};
        // Naming Quick twice asks for no more than naming it once. Comparing a number of matches
        // with the length of the list would be fragile here, as the list has two entries for one
        // id and the store has two rows with that id.
        QTest::newRow("in all of, one named twice") << categories(Filters::Categories::some(1, {id(m_quick), id(m_quick)})) << QStringList{steak, plain};
        // The entry that is no UUID drops out of the condition instead of making it impossible to
        // meet, which leaves "in Mains" and so Steak.
        QTest::newRow("in all of, one malformed") << categories(Filters::Categories::some(1, {id(m_mains), QStringLiteral("not-a-uuid")})) << QStringList{steak};
        QTest::newRow("in one of") << categories(Filters::Categories::some(2, {id(m_desserts), id(m_quick)})) << QStringList{creme, steak, plain};

        QTest::newRow("cook time equal") << cookTime(Filters::CookTime::equal(1800)) << QStringList{creme};
        QTest::newRow("cook time equal 0") << cookTime(Filters::CookTime::equal(0)) << QStringList{steak};
        // A time of 0 stands for "not given", so Steak is left out although 0 differs from 1800.
        // Odd (600) and Plain (3600) remain.
        QTest::newRow("cook time not equal skips 0") << cookTime(Filters::CookTime::notEqual(1800)) << QStringList{odd, plain};
        QTest::newRow("cook time from") << cookTime(Filters::CookTime::from(1800)) << QStringList{creme, plain};
        // The bound itself is included: 1800 and 600 match, 3600 is too long, and Steak's 0 is
        // skipped.
        QTest::newRow("cook time to skips 0") << cookTime(Filters::CookTime::to(1800)) << QStringList{creme, odd};
        // Unlike to(1800), an interval that names 0 as its lower end does take in Steak.
        QTest::newRow("cook time interval from 0") << cookTime(Filters::CookTime::interval(0, 1800)) << QStringList{creme, steak, odd};
        QTest::newRow("no cook time") << cookTime(Filters::CookTime::no()) << QStringList{steak};

        // Crème brûlée and Plain match as favourites, Steak by its missing time. Odd is no
        // favourite and takes 600, so it fails both.
        QTest::newRow("favourite or no cook time") << rule(Compound::or_, true, std::nullopt, std::nullopt, Filters::CookTime::no()) << QStringList{creme, steak, plain};
        QTest::newRow("favourite and quick") << rule(Compound::and_, true, std::nullopt, Filters::Categories::some(2, {id(m_quick)})) << QStringList{plain};
        // The false means descending: 3600, 1800, 600, then 0. The limit of 2 must be applied
        // after sorting, which keeps Plain and Crème brûlée in that order.
        QTest::newRow("limit and order of the rules")
            << CategoryPredicate(2, Sort(Sort::Kind::cookingTime, false), Compound::and_) << QStringList{plain, creme};
        QTest::newRow("limit 0 is no limit") << CategoryPredicate(0, std::nullopt, Compound::and_) << QStringList{creme, steak, odd, plain};
    }

    // Checks one row by both routes, the fetch and the count kept for a stored smart category.
    void selectsExactlyTheMatchingRecipes()
    {
        QFETCH(CategoryPredicate, predicate);
        QFETCH(QStringList, expected);
        const auto result = await<std::variant<QList<Recipe>, SqliteError>>([&](auto done) {
            m_service->fetchRecipes(predicate.nsFetchRequest(), RecipeLoadStrategy::full, done);
        });
        // The result is in two layers: first whether an answer arrived at all, then whether it
        // holds recipes or an error. Each check guards the dereference that follows it.
        QVERIFY(result);
        const auto *recipes = std::get_if<QList<Recipe>>(&*result);
        QVERIFY(recipes);
        QStringList found = names(*recipes);
        // Without an order of their own, compare as sets.
        if (!predicate.sort) {
            found.sort();
            expected.sort();
        }
        QCOMPARE(found, expected);

        // A smart category with these rules counts the same recipes.
        const RecipeCategory smart = smartCategory(QStringLiteral("Rules"), predicate);
        QVERIFY(write(*m_service, [&](SqliteDatabase &db) {
            if (auto error = insert(db, {smart}, {}))
                return error;
            // Both returns must have the same type, since the lambda's return type is deduced.
            return std::optional<SqliteError>();
        }));
        const auto loaded = await<std::optional<RecipeCategory>>([&](auto done) { m_service->loadCategory(smart.id, done); });
        QVERIFY(loaded && *loaded);
        // The count has to honour the limit as well: in the row with limit 2 it must be 2, though
        // four recipes fit the conditions.
        QCOMPARE((*loaded)->numberOfRecipes, qint64(expected.size()));
        // The rows share one store, so the category is taken out again before the next row runs.
        QVERIFY(write(*m_service, [&](SqliteDatabase &db) {
            SqliteStatement remove = db.prepare(QStringLiteral("DELETE FROM CategoryEntity WHERE id = ?"));
            // Ids are stored as their 16 raw bytes; binding the text form would match no row.
            remove.bind(1, smart.id.toRfc4122());
            return remove.run();
        }));
    }

    // No row expects more than one name, so the order of the results doesn't matter here.
    void nameSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("without accents finds accented") << "creme BRULEE" << QStringList{QStringLiteral("Crème brûlée")};
        QTest::newRow("part of a name") << "tea" << QStringList{QStringLiteral("Steak")};
        QTest::newRow("percent is a character") << "%" << QStringList{};
        QTest::newRow("empty text matches nothing") << "" << QStringList{};
    }

    void nameSearch()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        FetchRequest request;
        // Sets the predicate on the request directly, so the name search is tested without going
        // through a CategoryPredicate.
        request.predicate = QueryPredicate::NameContains{text};
        const auto result = await<std::variant<QList<Recipe>, SqliteError>>([&](auto done) {
            m_service->fetchRecipes(request, RecipeLoadStrategy::full, done);
        });
        QVERIFY(result);
        const auto *recipes = std::get_if<QList<Recipe>>(&*result);
        QVERIFY(recipes);
        QCOMPARE(names(*recipes), expected);
    }

    // The sort key is no column name, so the fetch as a whole must fail rather than return
    // unsorted recipes. The count of 4 afterwards shows that the second statement in the key was
    // not run and the table is still there.
    void aQueryTheStoreCannotRunFailsAsAnError()
    {
        FetchRequest request;
        request.sortDescriptors = {SortDescriptor{QStringLiteral("name; DROP TABLE RecipeEntity"), true}};
        const auto result = await<std::variant<QList<Recipe>, SqliteError>>([&](auto done) {
            m_service->fetchRecipes(request, RecipeLoadStrategy::full, done);
        });
        QVERIFY(result);
        QVERIFY(std::holds_alternative<SqliteError>(*result));
        QCOMPARE(m_service->numberOfAllRecipes(), 4);
    }
};

// Supplies a main with a QCoreApplication, which gives the tests an event loop without needing a
// display. The moc file is included below because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(tst_SmartRules)
#include "tst_SmartRules.moc"
