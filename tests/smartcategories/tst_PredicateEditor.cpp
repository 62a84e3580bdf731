// The smart-category editor model: stored rule sets through setup(with:) and
// makePredicate unchanged, the time ordering rule, validity, and the preview
// against a real store.
#include "StoreFixture.h"

#include "Categories/CategoryValues.h"
#include "Data/CoreData/ListProvider.h"
#include "Localization/L10n.h"
#include "SmartCategories/PredicateEditor.h"

#include <QSignalSpy>
#include <QTest>

using namespace StoreFixture;
using Filters = CategoryPredicate::Filters;
using Compound = QueryPredicate::CompoundType;

// Drives the smart-category editor model through its setters and checks the rules it builds, when
// they count as valid and which recipes its preview finds. Stored rules enter through setup() and
// leave through makePredicate(), and refreshPreview() announces its result with the
// previewPublished signal. initTestCase() fills one store and one category list, which the tests
// then share and only read, while each test function builds its own editor, so edits do not carry
// over. The expected preview names depend on the four recipes inserted there, so changing one
// recipe can change several rows.
Q_DECLARE_METATYPE(CategoryPredicate)

namespace {

// Created once for the whole run, so that the ids written into rules are those of the categories
// inserted into the store.
const RecipeCategory soups = category("Soups");
const RecipeCategory salads = category("Salads");
// The id of no category in the store. It has to survive a round trip but must not appear in the
// editor's category list.
const QString staleId = QStringLiteral("E621E1F8-C36C-495A-93FC-0C247A3E6E5F");

// An empty optional means that the part is absent. Absent filters are not the same as a filter set
// in which nothing is chosen, and the round trip keeps the two apart.
CategoryPredicate rules(std::optional<qint64> limit, std::optional<Sort> sort, std::optional<Filters> filters)
{
    CategoryPredicate predicate;
    predicate.limit = limit;
    predicate.sort = sort;
    predicate.filters = filters;
    return predicate;
}

QStringList rowNames(const PredicateEditor &editor)
{
    QStringList list;
    for (const RecipeRowViewModel &row : editor.previewRecipeList()->rows())
        list << row.name;
    return list;
}

// A filter set with no filter chosen. The default of 1 is the compound value that a fresh editor
// writes, so such a set equals what an untouched editor builds.
Filters filters(quint64 compound = 1)
{
    Filters f;
    f.compoundRawValue = compound;
    return f;
}

} // namespace

class tst_PredicateEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freshModel();
    void roundTrip_data();
    void roundTrip();
    void builtRules_data();
    void builtRules();
    void timeOrdering_data();
    void timeOrdering();
    void validity_data();
    void validity();
    void changingBackIsNoChange();
    void storedCategoriesLookedUpInStoreOrder();
    void previewSelects_data();
    void previewSelects();
    void previewIsOneFetch();

private:
    std::unique_ptr<CoreDataService> m_store;
    // Holds a pointer to the store. Members are destroyed in reverse order of declaration, so it
    // has to stay below m_store to be gone first.
    std::unique_ptr<ListProvider<RecipeCategory>> m_categories;
    QHash<QString, Recipe> m_recipes;
};

void tst_PredicateEditor::initTestCase()
{
    // Fixes the locale, so that text and numbers that follow it do not vary with the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_store = loadedService();
    QVERIFY(m_store);
    int day = 0;
    auto make = [this, &day](const QString &name, bool favourite, double cookingTime, const QStringList &lines,
                             const QList<RecipeCategory> &categories) {
        // Each recipe gets a later day than the one before, from 1 for Tomato soup to 4 for Plain
        // rice. The date-ordered preview relies on this.
        Recipe r = recipe(name, ++day);
        r.isFavorite = favourite;
        r.cookingTime = cookingTime;
        r.ingredientSectionList = {section(lines)};
        r.categoryList = categories;
        m_recipes.insert(name, r);
    };
    make("Tomato soup", true, 1800, {"2 tomatoes", "1 onion", "salt"}, {soups});
    make("Greek salad", false, 600, {"1 cucumber", "feta", "olives", "salt"}, {salads});
    make("Minestrone", false, 3600, {"beans", "pasta", "tomatoes"}, {soups, salads});
    // The one recipe without a category, while Minestrone is the one with both. Without these two,
    // the rows for no category, any category and all categories could not be told apart.
    make("Plain rice", true, 1200, {"rice", "water"}, {});
    // QHash::values() has no fixed order, so recipes may be inserted in another order than they
    // were made. Tests about age must rest on the day numbers.
    QVERIFY(write(*m_store, [this](SqliteDatabase &db) { return insert(db, {soups, salads}, m_recipes.values()); }));
    // Sorted by index, which puts Soups before Salads. Another test expects the chosen categories
    // in this order.
    m_categories = std::make_unique<ListProvider<RecipeCategory>>(
        m_store.get(), QList<SortDescriptor>{{QStringLiteral("index"), true}}, std::nullopt);
    // The list may arrive later through the event loop. Waiting here lets each editor look up
    // stored category ids as soon as setup() runs.
    QTRY_VERIFY(m_categories->hasList());
}

void tst_PredicateEditor::freshModel()
{
    PredicateEditor editor(m_store.get(), m_categories.get());
    // The limit has a value from the start, but it is not switched on: the rules built further
    // down contain no limit.
    QCOMPARE(editor.limit(), 10);
    QCOMPARE(editor.fetchStrategy(), PredicateEditorFetchStrategy::random);
    QCOMPARE(editor.cookingTime1(), 1800.0);
    QCOMPARE(editor.cookingTime2(), 3600.0);
    QVERIFY(editor.cookingTime1Text() != L10n::Localizable::Misc::no());
    // Zero seconds is shown as the word for "no" instead of as a duration.
    editor.setCookingTime1(0);
    QCOMPARE(editor.cookingTime1Text(), L10n::Localizable::Misc::no());
    // Puts the fresh value back, so that the checks below see an unedited model.
    editor.setCookingTime1(1800);
    QVERIFY(editor.hasNoFilter());
    // An untouched editor has nothing to save, so it is not valid. One chosen filter is enough to
    // change that below.
    QVERIFY(!editor.isValid());
    // Every filter off still builds a filter set, with the compound only.
    QCOMPARE(editor.makePredicate(), rules(std::nullopt, std::nullopt, filters()));
    editor.setSelectedFavorite(PredicateEditorFavorite::favorite);
    QVERIFY(editor.isValid());
}

void tst_PredicateEditor::roundTrip_data()
{
    QTest::addColumn<CategoryPredicate>("stored");
    using Kind = Sort::Kind;
    Filters favourite = filters();
    favourite.isFavorite = true;

    QTest::newRow("nothing") << CategoryPredicate();
    QTest::newRow("limit, no filter set") << rules(5, std::nullopt, std::nullopt);
    QTest::newRow("limit and filters") << rules(5, std::nullopt, favourite);
    // An order has to come back even though there is no limit beside it.
    QTest::newRow("order without limit") << rules(std::nullopt, Sort(Kind::created, false), favourite);
    for (Kind kind : {Kind::created, Kind::openCount, Kind::opened}) {
        for (bool ascending : {true, false}) {
            QTest::addRow("order %s %s", qPrintable(kind.rawValue()), ascending ? "up" : "down")
                << rules(3, Sort(kind, ascending), favourite);
        }
    }
    // The editor does not show this order, yet it must write it back until the user picks a
    // strategy. Case 2 of builtRules() covers that replacement.
    QTest::newRow("order by name, unshown") << rules(4, Sort(Kind::name, true), favourite);
    QTest::newRow("order by cooking time, unshown, no limit") << rules(std::nullopt, Sort(Kind::cookingTime, false), std::nullopt);
    // The editor rejects 0 or a negative number when it is typed, as the validity rows show, but
    // stored limits of that kind are returned unchanged.
    QTest::newRow("negative limit") << rules(-3, std::nullopt, favourite);
    QTest::newRow("zero limit") << rules(0, std::nullopt, favourite);
    // This value does not fit into 32 bits, so a limit that passed through an int on its way would
    // come back changed.
    QTest::newRow("huge limit") << rules(std::numeric_limits<qint64>::max(), std::nullopt, favourite);
    // The value 9 is outside the 0 to 2 used by the other tests. It must be carried through as it
    // is, not corrected to a known one.
    for (quint64 compound : {0, 1, 2, 9}) {
        Filters all = filters(compound);
        all.isFavorite = false;
        all.ingredients = Filters::Ingredients::all({"salt", "pepper"});
        // The ids are deliberately not in store order and include a stale one. Rules rebuilt from
        // the looked-up categories would give Soups, Salads and fail the comparison.
        all.categories = Filters::Categories::some(compound, {UuidText::toText(salads.id), staleId, UuidText::toText(soups.id)});
        all.cookTime = Filters::CookTime::interval(600, 5400);
        QTest::addRow("every filter, compound %llu", compound) << rules(std::nullopt, std::nullopt, all);
    }
    Filters only = filters();
    // No category can be found for this rule, so the looked-up list is empty, but the stored id
    // must still be written back.
    only.categories = Filters::Categories::some(1, {staleId});
    QTest::newRow("only stale category ids") << rules(std::nullopt, std::nullopt, only);
    // The 5000 lies above a fresh editor's second time of 3600, so loading it meets the ordering
    // rule for times, and the stored number must still come back.
    for (auto cookTime : {Filters::CookTime::equal(900), Filters::CookTime::notEqual(900), Filters::CookTime::from(5000),
                          Filters::CookTime::to(60), Filters::CookTime::no()}) {
        Filters f = filters();
        f.cookTime = cookTime;
        QTest::addRow("cook time %d", int(cookTime.kind)) << rules(std::nullopt, std::nullopt, f);
    }
    for (auto ingredients : {Filters::Ingredients::any({"a"}), Filters::Ingredients::not_({"b", "c"})}) {
        Filters f = filters(2);
        f.ingredients = ingredients;
        f.categories = Filters::Categories::no();
        QTest::addRow("ingredients %d", int(ingredients.kind)) << rules(std::nullopt, std::nullopt, f);
    }
}

void tst_PredicateEditor::roundTrip()
{
    QFETCH(CategoryPredicate, stored);
    PredicateEditor editor(m_store.get(), m_categories.get());
    editor.setup(stored);
    QCOMPARE(editor.makePredicate(), stored);
    QVERIFY(!editor.isValid()); // nothing changed
}

void tst_PredicateEditor::builtRules_data()
{
    // The number selects a case of the switch in builtRules(), so rows and cases have to be
    // changed together. The validity and preview tests use the same scheme.
    QTest::addColumn<int>("step");
    QTest::addColumn<CategoryPredicate>("expected");
    Filters none = filters();
    // Random is expressed by leaving the order out; there is no sort value for it.
    QTest::newRow("random with a limit: limit, no order") << 0 << rules(10, std::nullopt, none);
    QTest::newRow("strategy: limit and order") << 1 << rules(10, Sort(Sort::Kind::opened, false), none);
    QTest::newRow("an unshown order replaced by a chosen strategy") << 2 << rules(4, Sort(Sort::Kind::created, true), none);
    QTest::newRow("a stored order without limit gets one when the user sets it") << 3
        << rules(7, Sort(Sort::Kind::created, false), none);
}

void tst_PredicateEditor::builtRules()
{
    QFETCH(int, step);
    QFETCH(CategoryPredicate, expected);
    PredicateEditor editor(m_store.get(), m_categories.get());
    switch (step) {
    case 0: editor.setSelectedLimits(true); break;
    case 1: editor.setSelectedLimits(true); editor.setFetchStrategy(PredicateEditorFetchStrategy::lastOpenDescending); break;
    case 2:
        // Loads an order that the editor does not show. Choosing a strategy replaces that order,
        // while the stored limit of 4 stays.
        editor.setup(rules(4, Sort(Sort::Kind::name, true), filters()));
        editor.setFetchStrategy(PredicateEditorFetchStrategy::dateAddedAscending);
        break;
    case 3:
        editor.setup(rules(std::nullopt, Sort(Sort::Kind::created, false), filters()));
        // Typing the number is enough to bring the limit into the rules: nothing here calls
        // setSelectedLimits(true).
        editor.setLimitText(QStringLiteral("7"));
        break;
    }
    QCOMPARE(editor.makePredicate(), expected);
}

void tst_PredicateEditor::timeOrdering_data()
{
    QTest::addColumn<QList<double>>("firsts");  // set in this order, interleaved with
    QTest::addColumn<QList<double>>("seconds"); // these (-1: skip)
    QTest::addColumn<double>("time1");
    QTest::addColumn<double>("time2");
    // A fresh editor has the times 1800 and 3600. Raising the first to 5000 passes the second,
    // which is lifted to 5000 as well.
    QTest::newRow("first raised above the second") << QList<double>{5000} << QList<double>{-1} << 5000.0 << 5000.0;
    // 1000 is below the first time of 1800, so the first is pulled down with it.
    QTest::newRow("second lowered below the first") << QList<double>{-1} << QList<double>{1000} << 1000.0 << 1000.0;
    // The second time does not spring back: 5000 lifts it from 3600, and lowering the first to 100
    // leaves it at 5000.
    QTest::newRow("up then down again") << QList<double>{5000, 100} << QList<double>{-1, -1} << 100.0 << 5000.0;
    // The first step gives 5000 and 5000, then the second time alone moves on to 7000.
    QTest::newRow("interval 5000 to 7000") << QList<double>{5000} << QList<double>{7000} << 5000.0 << 7000.0;
    QTest::newRow("interval 600 to 900") << QList<double>{600} << QList<double>{900} << 600.0 << 900.0;
}

void tst_PredicateEditor::timeOrdering()
{
    QFETCH(QList<double>, firsts);
    QFETCH(QList<double>, seconds);
    QFETCH(double, time1);
    QFETCH(double, time2);
    PredicateEditor editor(m_store.get(), m_categories.get());
    // Both lists are read with the same index, so a row needs as many seconds as firsts, with -1
    // filling the gaps.
    for (qsizetype i = 0; i < firsts.size(); ++i) {
        if (firsts[i] >= 0)
            editor.setCookingTime1(firsts[i]);
        if (seconds[i] >= 0)
            editor.setCookingTime2(seconds[i]);
    }
    QCOMPARE(editor.cookingTime1(), time1);
    QCOMPARE(editor.cookingTime2(), time2);
    QVERIFY(editor.cookingTime1() <= editor.cookingTime2());
}

void tst_PredicateEditor::validity_data()
{
    QTest::addColumn<int>("setUp");
    QTest::addColumn<bool>("valid");
    QTest::newRow("limit on, 10") << 0 << true;
    QTest::newRow("limit emptied") << 1 << false;
    QTest::newRow("limit zero") << 2 << false;
    QTest::newRow("limit negative") << 3 << false;
    QTest::newRow("limit text not a number") << 4 << false;
    QTest::newRow("ingredients without text") << 5 << false;
    QTest::newRow("categories some, none chosen") << 6 << false;
    QTest::newRow("cook time equal 0") << 7 << false;
    QTest::newRow("interval up to 0") << 8 << false;
    QTest::newRow("cook time none needs no time") << 9 << true;
}

// Valid means that the rules differ from the starting ones and that each chosen part is complete.
// Every case changes something, so a false result comes from an incomplete part.
void tst_PredicateEditor::validity()
{
    QFETCH(int, setUp);
    QFETCH(bool, valid);
    PredicateEditor editor(m_store.get(), m_categories.get());
    switch (setUp) {
    case 0: editor.setSelectedLimits(true); break;
    case 1: editor.setSelectedLimits(true); editor.setLimitText(QString()); break;
    case 2: editor.setSelectedLimits(true); editor.setLimitText(QStringLiteral("0")); break;
    case 3: editor.setSelectedLimits(true); editor.setLimitText(QStringLiteral("-4")); break;
    // The number in front does not count: "12a" is not read as 12.
    case 4: editor.setSelectedLimits(true); editor.setLimitText(QStringLiteral("12a")); break;
    case 5: editor.setSelectedIngredients(PredicateEditorIngredients::any); break;
    case 6: editor.setSelectedCategories(PredicateEditorCategories::some); break;
    // The fresh time of 1800 would make this rule valid, so it has to be set to 0 explicitly.
    case 7: editor.setSelectedCookTime(PredicateEditorCookTime::equal); editor.setCookingTime1(0); break;
    case 8:
        editor.setSelectedCookTime(PredicateEditorCookTime::interval);
        // Because of the ordering rule this also pulls the first time from 1800 down to 0.
        editor.setCookingTime2(0);
        break;
    // The same zero time as in case 7, but this choice does not use it, so the rule is complete.
    case 9: editor.setSelectedCookTime(PredicateEditorCookTime::none); editor.setCookingTime1(0); break;
    }
    QCOMPARE(editor.isValid(), valid);
}

// Validity follows the current rules and not the fact that something was edited: returning to the
// loaded values makes the editor invalid again.
void tst_PredicateEditor::changingBackIsNoChange()
{
    Filters f = filters();
    f.isFavorite = true;
    f.ingredients = Filters::Ingredients::any({"salt"});
    PredicateEditor editor(m_store.get(), m_categories.get());
    editor.setup(rules(5, std::nullopt, f));
    editor.setSelectedFavorite(PredicateEditorFavorite::notFavorite);
    QVERIFY(editor.isValid());
    editor.setSelectedFavorite(PredicateEditorFavorite::favorite);
    QVERIFY(!editor.isValid());
    // Off keeps the texts in the model; back on, they are there again.
    editor.setSelectedIngredients(PredicateEditorIngredients::off);
    QVERIFY(editor.isValid());
    editor.setSelectedIngredients(PredicateEditorIngredients::any);
    QCOMPARE(editor.ingredientList(), QStringList{"salt"});
    QVERIFY(!editor.isValid());
}

void tst_PredicateEditor::storedCategoriesLookedUpInStoreOrder()
{
    Filters f = filters();
    // Salads comes first here, against the store's order, so the check below can tell whether the
    // list follows the store or the stored ids.
    f.categories = Filters::Categories::some(2, {UuidText::toText(salads.id), staleId, UuidText::toText(soups.id)});
    PredicateEditor editor(m_store.get(), m_categories.get());
    editor.setup(rules(std::nullopt, std::nullopt, f));
    QCOMPARE(editor.selectedCategories(), PredicateEditorCategories::some);
    QCOMPARE(editor.selectedCategoriesCompoundType(), 2);
    QStringList chosen;
    for (const RecipeCategory &c : editor.categoryList())
        chosen << c.name;
    QCOMPARE(chosen, (QStringList{"Soups", "Salads"})); // the store's order, the stale id gone
    // Choosing again writes the chosen list's order; the stale id is gone.
    editor.setCategoryList({salads});
    // Both optionals may be dereferenced because setup() loaded a categories filter and the choice
    // is still "some".
    QCOMPARE(editor.makePredicate().filters->categories->categoryIDList, QStringList{UuidText::toText(salads.id)});
}

void tst_PredicateEditor::previewSelects_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<QStringList>("names");
    // Expected names are in alphabetical order, because the test sorts what it gets before
    // comparing.
    QTest::newRow("favourites") << 0 << QStringList{"Plain rice", "Tomato soup"};
    QTest::newRow("not favourites") << 1 << QStringList{"Greek salad", "Minestrone"};
    // A word is found inside an ingredient line: "onion" matches "1 onion". Greek salad has salt
    // but no onion, so it drops out.
    QTest::newRow("all of salt and onion") << 2 << QStringList{"Tomato soup"};
    QTest::newRow("any of feta and rice") << 3 << QStringList{"Greek salad", "Plain rice"};
    QTest::newRow("none of salt, case and accents folded") << 4 << QStringList{"Minestrone", "Plain rice"};
    QTest::newRow("in any category") << 5 << QStringList{"Greek salad", "Minestrone", "Tomato soup"};
    QTest::newRow("in no category") << 6 << QStringList{"Plain rice"};
    QTest::newRow("in all of soups and salads") << 7 << QStringList{"Minestrone"};
    QTest::newRow("in one of soups and salads") << 8 << QStringList{"Greek salad", "Minestrone", "Tomato soup"};
    QTest::newRow("in none of soups") << 9 << QStringList{"Greek salad", "Plain rice"};
    // Both ends belong to the interval: Plain rice at 1200 seconds and Tomato soup at 1800 lie
    // exactly on the bounds.
    QTest::newRow("cooking 20 to 30 minutes") << 10 << QStringList{"Plain rice", "Tomato soup"};
    QTest::newRow("cooking at least 1 hour") << 11 << QStringList{"Minestrone"};
    QTest::newRow("favourite or under 15 minutes") << 12 << QStringList{"Greek salad", "Plain rice", "Tomato soup"};
}

void tst_PredicateEditor::previewSelects()
{
    QFETCH(int, rule);
    QFETCH(QStringList, names);
    PredicateEditor editor(m_store.get(), m_categories.get());
    switch (rule) {
    case 0: editor.setSelectedFavorite(PredicateEditorFavorite::favorite); break;
    case 1: editor.setSelectedFavorite(PredicateEditorFavorite::notFavorite); break;
    case 2: editor.setSelectedIngredients(PredicateEditorIngredients::all); editor.setIngredientList({"salt", "onion"}); break;
    case 3: editor.setSelectedIngredients(PredicateEditorIngredients::any); editor.setIngredientList({"feta", "rice"}); break;
    // If case or accents counted, this word would match nothing and all four recipes would be
    // listed.
    case 4: editor.setSelectedIngredients(PredicateEditorIngredients::not_); editor.setIngredientList({"SÁLT"}); break;
    case 5: editor.setSelectedCategories(PredicateEditorCategories::any); break;
    case 6: editor.setSelectedCategories(PredicateEditorCategories::none); break;
    case 7: case 8: case 9:
        editor.setSelectedCategories(PredicateEditorCategories::some);
        // The value decides how the chosen categories combine: 1 asks for all of them, 2 for at
        // least one and 0 for none.
        editor.setSelectedCategoriesCompoundType(rule == 7 ? 1 : rule == 8 ? 2 : 0);
        editor.setCategoryList(rule == 9 ? QList<RecipeCategory>{soups} : QList<RecipeCategory>{soups, salads});
        break;
    case 10:
        editor.setSelectedCookTime(PredicateEditorCookTime::interval);
        editor.setCookingTime1(1200);
        editor.setCookingTime2(1800);
        break;
    case 11: editor.setSelectedCookTime(PredicateEditorCookTime::from); editor.setCookingTime1(3600); break;
    case 12:
        // With the fresh value of 1 nothing would be found: both favourites cook longer than 900
        // seconds, and Greek salad at 600 is no favourite.
        editor.setSelectedCompoundType(2);
        editor.setSelectedFavorite(PredicateEditorFavorite::favorite);
        editor.setSelectedCookTime(PredicateEditorCookTime::to);
        editor.setCookingTime1(900);
        break;
    }
    // The spy has to exist before the refresh, since a signal sent during that call would
    // otherwise go unseen.
    QSignalSpy published(&editor, &PredicateEditor::previewPublished);
    editor.refreshPreview();
    // wait() waits for a further signal. If the preview was already published during the call,
    // waiting would run into the timeout, so the spy is looked at first.
    QVERIFY(!published.isEmpty() || published.wait(5000));
    QStringList got = rowNames(editor);
    // These rules set no order, so the list is sorted to make the comparison stable.
    got.sort();
    QCOMPARE(got, names);
}

void tst_PredicateEditor::previewIsOneFetch()
{
    PredicateEditor editor(m_store.get(), m_categories.get());
    editor.setSelectedLimits(true);
    editor.setLimit(2);
    // Recipes were dated in the order they were made, so newest first with a limit of 2 gives
    // Plain rice, then Minestrone.
    editor.setFetchStrategy(PredicateEditorFetchStrategy::dateAddedDescending);
    QSignalSpy published(&editor, &PredicateEditor::previewPublished);
    editor.refreshPreview();
    QVERIFY(!published.isEmpty() || published.wait(5000));
    // The first list already has limit, order and predicate together.
    QCOMPARE(rowNames(editor), (QStringList{"Plain rice", "Minestrone"}));

    // Random with a limit picks at random among all recipes, at most the limit.
    editor.setFetchStrategy(PredicateEditorFetchStrategy::random);
    // Forgets the first publication. Otherwise the check below would pass at once and the old list
    // could be counted.
    published.clear();
    editor.refreshPreview();
    QVERIFY(!published.isEmpty() || published.wait(5000));
    // The pick is random, so only the number of rows can be checked. The store holds four recipes,
    // so 2 shows that the limit was applied.
    QCOMPARE(editor.previewRecipeList()->rowCount(), 2);
}

QTEST_MAIN(tst_PredicateEditor)
#include "tst_PredicateEditor.moc"
