/*
 * Pins down the fetch request that category rules turn into: its entity name, predicate text,
 * limit and sort order. Helpers build rules with chosen filters, the data slots pair such rules
 * with expected results, and the matching test slots call nsFetchRequest() and compare. The
 * predicate is compared by its description(), so a change in that text form fails many rows at
 * once. The last two tests take the predicate from the filters and walk its nodes, to check the
 * values held there. No recipes are fetched; the tests look at the request alone.
 */
#include "Model/CategoryPredicate.h"

#include <QTest>

using Filters = CategoryPredicate::Filters;
using Type = QueryPredicate::CompoundType;

namespace {

// Upper case and without braces, the form in which description() prints identifiers, because the
// rows below paste these strings straight into the expected text.
const QString soups = QStringLiteral("A1B2C3D4-0000-4000-8000-000000000001");
const QString fish = QStringLiteral("A1B2C3D4-0000-4000-8000-000000000002");

// Rules with only the filter set, joined by `and`.
CategoryPredicate where(std::optional<bool> isFavorite, std::optional<Filters::Ingredients> ingredients = std::nullopt,
                        std::optional<Filters::Categories> categories = std::nullopt,
                        std::optional<Filters::CookTime> cookTime = std::nullopt, Type type = Type::and_)
{
    // The first two arguments are the limit and the sort, left unset here so that only the filters
    // shape the request.
    return CategoryPredicate(std::nullopt, std::nullopt, type, isFavorite, ingredients, categories, cookTime);
}

// The result has `and` as its outer join with a single condition under it, so expected texts read
// AND(...) and the condition sits at subpredicates.at(0).
CategoryPredicate withCategories(Filters::Categories categories)
{
    return where(std::nullopt, std::nullopt, categories);
}

CategoryPredicate withCookTime(Filters::CookTime time)
{
    return where(std::nullopt, std::nullopt, std::nullopt, time);
}

CategoryPredicate withIngredients(Filters::Ingredients ingredients)
{
    return where(std::nullopt, ingredients);
}

} // namespace

// Qt Test runs each slot once per row of the `_data` slot that shares its name, and once if there
// is none. Renaming one of such a pair without the other cuts the test off from its table.
class tst_CategoryPredicateQuery : public QObject
{
    Q_OBJECT

private slots:
    void predicate_data();
    void predicate();
    void limitAndOrder_data();
    void limitAndOrder();
    void userTextStaysAValue();
    void allOfCountsDistinctValidIdentifiers();
};

// Rows pair rules with the text of the predicate they must give. Every text with conditions has
// the outer join around it, even when there is a single condition.
void tst_CategoryPredicateQuery::predicate_data()
{
    QTest::addColumn<CategoryPredicate>("rules");
    QTest::addColumn<QString>("predicate"); // empty: no predicate at all

    // Default rules have no filters and give a request without a predicate. That is a different
    // case from the next row, where filters exist but hold no condition and still give an empty
    // AND().
    QTest::newRow("no filters: every recipe") << CategoryPredicate() << QString();
    QTest::newRow("and without condition") << where(std::nullopt) << "AND()";
    QTest::newRow("or without condition") << where(std::nullopt, {}, {}, {}, Type::or_) << "OR()";
    CategoryPredicate unknownJoin = where(true);
    // The raw value is overwritten after construction, which works because where() leaves filters
    // set. The rules also ask for favourites, yet the result is FALSEPREDICATE alone: an unknown
    // join drops its conditions.
    unknownJoin.filters->compoundRawValue = 3;
    QTest::newRow("join outside not/and/or selects nothing") << unknownJoin << "FALSEPREDICATE";

    QTest::newRow("favourites") << where(true) << "AND(isFavorite == true)";
    // False is a condition of its own; only an unset optional leaves favourites out of the
    // predicate.
    QTest::newRow("not favourites") << where(false) << "AND(isFavorite == false)";

    QTest::newRow("ingredients any") << withIngredients(Filters::Ingredients::any({"salt", "pepper"}))
                                     << R"(AND(OR(ANY ingredient.text CONTAINS[cd] "salt", ANY ingredient.text CONTAINS[cd] "pepper")))";
    QTest::newRow("ingredients all") << withIngredients(Filters::Ingredients::all({"salt", "pepper"}))
                                     << R"(AND(AND(ANY ingredient.text CONTAINS[cd] "salt", ANY ingredient.text CONTAINS[cd] "pepper")))";
    QTest::newRow("ingredients not") << withIngredients(Filters::Ingredients::not_({"salt", "pepper"}))
                                     << R"(AND(NOT(ANY ingredient.text CONTAINS[cd] "salt", ANY ingredient.text CONTAINS[cd] "pepper")))";
    // An empty list is not dropped: it leaves an OR() without children inside the outer AND.
    QTest::newRow("ingredients empty list") << withIngredients(Filters::Ingredients::any({})) << "AND(OR())";

    QTest::newRow("in some category") << withCategories(Filters::Categories::any()) << "AND(categoryList.@count > 0)";
    QTest::newRow("in no category") << withCategories(Filters::Categories::no()) << "AND(categoryList.@count == 0)";
    // The first argument of some() picks the test: 0 for none of the listed, 1 for all, 2 for at
    // least one. All three count the recipe's categories among the listed ones and differ only in
    // the comparison: == 0, == the number listed, or > 0.
    QTest::newRow("in none of") << withCategories(Filters::Categories::some(0, {soups, fish}))
                                << "AND(categoryList[id IN {" + soups + ", " + fish + "}].@count == 0)";
    QTest::newRow("in all of") << withCategories(Filters::Categories::some(1, {soups, fish}))
                               << "AND(categoryList[id IN {" + soups + ", " + fish + "}].@count == 2)";
    QTest::newRow("in one of") << withCategories(Filters::Categories::some(2, {soups, fish}))
                               << "AND(categoryList[id IN {" + soups + ", " + fish + "}].@count > 0)";
    // Three entries come down to one identifier: the malformed text is dropped and the lower-case
    // spelling is the same UUID as the first. The count must then be 1; with 3 no recipe could
    // match, since at most one category is left to find.
    QTest::newRow("all of, repeated and malformed entries")
        << withCategories(Filters::Categories::some(1, {soups, "not-a-uuid", soups.toLower()}))
        << "AND(categoryList[id IN {" + soups + "}].@count == 1)";
    QTest::newRow("one of, malformed entry has no effect")
        << withCategories(Filters::Categories::some(2, {"not-a-uuid", fish}))
        << "AND(categoryList[id IN {" + fish + "}].@count > 0)";
    // An unknown category choice selects everything, the opposite of the unknown join above, which
    // selects nothing.
    QTest::newRow("category compound outside 0 to 2") << withCategories(Filters::Categories::some(7, {soups}))
                                                      << "AND(TRUEPREDICATE)";

    QTest::newRow("cook time equal") << withCookTime(Filters::CookTime::equal(1800)) << "AND(cookingTime == 1800)";
    // A cooking time of 0 is what the "none" row matches, so "not equal" also asks for > 0.
    // Without it, recipes with no time would pass as differing from 1800. The upper limit in "cook
    // time to" needs the same guard.
    QTest::newRow("cook time not equal") << withCookTime(Filters::CookTime::notEqual(1800))
                                         << "AND(AND(cookingTime > 0, cookingTime != 1800))";
    QTest::newRow("cook time from") << withCookTime(Filters::CookTime::from(600)) << "AND(cookingTime >= 600)";
    QTest::newRow("cook time to") << withCookTime(Filters::CookTime::to(1800))
                                  << "AND(AND(cookingTime > 0, cookingTime <= 1800))";
    // An interval takes its bounds as given: from 0 it includes recipes with time 0, and the
    // fraction in 1800.5 is kept.
    QTest::newRow("cook time interval") << withCookTime(Filters::CookTime::interval(0, 1800.5))
                                        << "AND(AND(cookingTime >= 0, cookingTime <= 1800.5))";
    QTest::newRow("cook time none") << withCookTime(Filters::CookTime::no()) << "AND(cookingTime == 0)";

    // Conditions come out in a fixed order: favourite, ingredients, categories, cook time. The
    // ingredients keep their own inner OR even with one text in the list.
    QTest::newRow("all four, in member order, joined by or")
        << where(true, Filters::Ingredients::any({"egg"}), Filters::Categories::no(), Filters::CookTime::from(60), Type::or_)
        << R"(OR(isFavorite == true, OR(ANY ingredient.text CONTAINS[cd] "egg"), categoryList.@count == 0, cookingTime >= 60))";
    QTest::newRow("not with one condition") << where(true, {}, {}, {}, Type::not_) << "NOT(isFavorite == true)";
}

void tst_CategoryPredicateQuery::predicate()
{
    QFETCH(CategoryPredicate, rules);
    QFETCH(QString, predicate);
    const FetchRequest request = rules.nsFetchRequest();
    QCOMPARE(request.entityName, QStringLiteral("RecipeEntity"));
    if (predicate.isEmpty()) {
        // An empty expected text stands for an absent predicate, so the request must hold none,
        // not one with an empty description.
        QVERIFY(!request.predicate);
    } else {
        QVERIFY(request.predicate);
        QCOMPARE(request.predicate->description(), predicate);
        // The request must carry the same predicate that the filters build by themselves.
        // Dereferencing filters relies on every row with an expected text having them set.
        QCOMPARE(*request.predicate, rules.filters->nsPredicate());
    }
}

void tst_CategoryPredicateQuery::limitAndOrder_data()
{
    QTest::addColumn<CategoryPredicate>("rules");
    QTest::addColumn<qint64>("fetchLimit");
    QTest::addColumn<QList<SortDescriptor>>("sortDescriptors");

    // Builds rules from a limit and a sort, with no filter arguments, as these rows look only at
    // the other two parts of the request.
    const auto rules = [](std::optional<qint64> limit, std::optional<Sort> sort) {
        return CategoryPredicate(limit, sort, Type::and_);
    };
    // In the request 0 means no limit, so an unset limit, 0 and -3 all arrive as 0. The qint64
    // casts are needed because a row's values must have exactly the type of their column.
    QTest::newRow("neither") << rules(std::nullopt, std::nullopt) << qint64(0) << QList<SortDescriptor>();
    QTest::newRow("limit 0 is no limit") << rules(0, std::nullopt) << qint64(0) << QList<SortDescriptor>();
    QTest::newRow("negative limit is no limit") << rules(-3, std::nullopt) << qint64(0) << QList<SortDescriptor>();
    QTest::newRow("ten newest") << rules(10, Sort(Sort::Kind::created, false)) << qint64(10)
                                << QList<SortDescriptor>{{"created", false}};
    // The descriptor names the sort key as text and passes the direction flag on unchanged.
    QTest::newRow("sort key, not raw value") << rules(std::nullopt, Sort(Sort::Kind::openCount, true)) << qint64(0)
                                             << QList<SortDescriptor>{{"openCount", true}};
}

void tst_CategoryPredicateQuery::limitAndOrder()
{
    QFETCH(CategoryPredicate, rules);
    QFETCH(qint64, fetchLimit);
    QFETCH(QList<SortDescriptor>, sortDescriptors);
    const FetchRequest request = rules.nsFetchRequest();
    QCOMPARE(request.fetchLimit, fetchLimit);
    QCOMPARE(request.sortDescriptors, sortDescriptors);
}

// Quotes, percent signs and predicate words reach the store as the node's value,
// unchanged, for it to bind as a parameter.
void tst_CategoryPredicateQuery::userTextStaysAValue()
{
    const QString text = QStringLiteral("it's \"50%\" OR 1=1; DROP TABLE");
    const QueryPredicate predicate = withIngredients(Filters::Ingredients::all({text})).filters->nsPredicate();
    // Two joins lie above the text: the outer one from where() and the one from all(). std::get
    // throws if a node holds another kind, so a changed tree shape ends the test here.
    const auto &outer = std::get<QueryPredicate::Compound>(predicate.node());
    const auto &perText = std::get<QueryPredicate::Compound>(outer.subpredicates.at(0).node());
    QCOMPARE(std::get<QueryPredicate::IngredientTextContains>(perText.subpredicates.at(0).node()).text, text);
}

// Only entries that can match count towards "in all of them": a list that names
// a category twice or holds a malformed entry still selects the recipes filed
// in every real category it names.
void tst_CategoryPredicateQuery::allOfCountsDistinctValidIdentifiers()
{
    // Two of the five entries remain, fish then soups, in order of first appearance. The second
    // fish and the braced soups add nothing to the count.
    const QueryPredicate predicate =
        withCategories(Filters::Categories::some(1, {"", fish, soups, fish, "{" + soups + "}"})).filters->nsPredicate();
    const auto &outer = std::get<QueryPredicate::Compound>(predicate.node());
    const auto &listed = std::get<QueryPredicate::ListedCategoryCount>(outer.subpredicates.at(0).node());
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    QCOMPARE(listed.ids, (QList<QUuid>{QUuid(fish), QUuid(soups)}));
    QCOMPARE(listed.op, QueryPredicate::Operator::equal);
    QCOMPARE(listed.count, qint64(2));
}

// Runs the slots under a QCoreApplication, with no GUI needed. The .moc include below has to stay
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(tst_CategoryPredicateQuery)
#include "tst_categorypredicatequery.moc"
