// The home screen's model against a real store: which categories it manages and
// shows, the newest recipes, and what each category operation stores and reports.

#include "FeaturedFixture.h"
#include "../analytics/AnalyticsFakes.h"

#include "Featured/CategoryEventParameters.h"
#include "Featured/FeaturedController.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace StoreFixture;

namespace {

// How a stored category of a table row is made: "plain", "smart", "all", "new",
// "favorite" or "noCategory", optionally hidden, with some recipes filed in it.
struct CategorySpec {
    // Ignored for a category that reports itself as static, because make() then leaves the
    // built-in name alone.
    QString name;
    // Any text make() does not recognise yields the uncategorised category, so a misspelt kind
    // does not fail by itself.
    QString kind = QStringLiteral("plain");
    bool hidden = false;
    // How many recipes managedAndVisibleLists() files in the category. Rows that stop earlier,
    // such as {"Every", "all"}, take the defaults: not hidden and no recipes.
    int recipes = 0;
};

// Turns one spec into a category to be stored. The recipe count is not applied here; the test
// creates the recipes itself.
RecipeCategory make(const CategorySpec &spec)
{
    RecipeCategory made;
    if (spec.kind == u"plain")
        made = category(spec.name);
    else if (spec.kind == u"smart")
        made = smartCategory(spec.name, RecipeCategory::favorite().smartPredicate.value());
    else if (spec.kind == u"all")
        made = RecipeCategory::all();
    else if (spec.kind == u"new")
        made = RecipeCategory::new_();
    else if (spec.kind == u"favorite")
        made = RecipeCategory::favorite();
    else
        made = RecipeCategory::noCategory();
    // Static categories come with fixed names, so only the others take the name of the spec.
    if (!made.isStatic())
        made.name = spec.name;
    // Set for every kind, static ones included: the "hidden uncategorised" row depends on it.
    made.isHidden = spec.hidden;
    return made;
}

// Plain categories in the order of the names. The tests compare lists by position, so this order
// matters.
QList<RecipeCategory> plain(std::initializer_list<const char *> names)
{
    QList<RecipeCategory> list;
    for (const char *name : names)
        list << category(QString::fromUtf8(name));
    return list;
}


} // namespace

// Lets the list be a column of test data, which Qt Test carries by meta type. The macro
// specialises a global Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(QList<CategorySpec>)

class tst_FeaturedViewModel : public QObject
{
    Q_OBJECT

private:
    // Replaced by init() before each test function and each data row, so the event counts start
    // from zero every time.
    std::unique_ptr<FakeAnalytics> m_analytics;

    QList<RecordedCall> events() const { return m_analytics->product->calls(QStringLiteral("logEvent")); }
    // Fills the store directly, without the model and so without its events. The tests call it
    // before makeModel(), so the model's first read finds the rows. False means the write failed.
    static bool store(FeaturedFixture &fixture, const QList<RecipeCategory> &categories, const QList<Recipe> &recipes = {})
    {
        return write(*fixture.store, [&](SqliteDatabase &database) { return insert(database, categories, recipes); });
    }
    // The stored user categories, in stored order.
    static QList<RecipeCategory> stored(FeaturedFixture &fixture)
    {
        // The read answers through a callback, and await() turns that into a value. A read without
        // a result becomes an empty list, which then fails the comparison of names instead of
        // crashing.
        auto read = await<QList<RecipeCategory>>(
            [&](auto done) { fixture.store->loadAllCategoryList(done); });
        QList<RecipeCategory> list = read.value_or(QList<RecipeCategory>());
        list.removeIf([](const RecipeCategory &category) { return category.isStatic(); });
        return list;
    }

private slots:
    void init()
    {
        m_analytics = std::make_unique<FakeAnalytics>(AppEnvironment::Configuration::appStore);
    }

    void managedAndVisibleLists_data()
    {
        QTest::addColumn<QList<CategorySpec>>("categories");
        QTest::addColumn<bool>("hideEmpty");
        QTest::addColumn<QStringList>("managed");
        QTest::addColumn<QStringList>("visible");

        // Static categories keep their own names when read back.
        const QString unfiled = RecipeCategory::noCategory().name;
        // Secret holds a recipe, so only its hidden flag can keep it off the screen, while Empty
        // is not hidden and can only drop out for its count. All three recipes are filed
        // somewhere, which leaves the uncategorised one empty too.
        const QList<CategorySpec> mix{
            {"Cakes", "plain", false, 2}, {"Secret", "plain", true, 1}, {"Empty", "plain", false, 0},
            {"Quick", "smart", false, 0}, {"Every", "all"}, {"Newest", "new"}, {"Loved", "favorite"},
            {unfiled, "noCategory"}};
        // Of the eight categories, Every, Newest and Loved are in neither list, which leaves five
        // to manage. Secret is managed but not visible, which leaves four on the screen.
        QTest::newRow("every kind, empty shown") << mix << false
            << QStringList{"Cakes", "Secret", "Empty", "Quick", unfiled}
            << QStringList{"Cakes", "Empty", "Quick", unfiled};
        // A smart category's count is what its rules select: none here.
        QTest::newRow("every kind, empty hidden") << mix << true
            << QStringList{"Cakes", "Secret", "Empty", "Quick", unfiled} << QStringList{"Cakes"};
        // Hiding the uncategorised category takes it off the screen, yet it stays in the managed
        // list and keeps its stored place before Soup.
        QTest::newRow("hidden uncategorised") << QList<CategorySpec>{{unfiled, "noCategory", true}, {"Soup", "plain", false, 1}}
            << false << QStringList{unfiled, "Soup"} << QStringList{"Soup"};
        QTest::newRow("only static ones") << QList<CategorySpec>{{"Every", "all"}, {"Newest", "new"}, {"Loved", "favorite"}}
            << false << QStringList{} << QStringList{};
        // Gone would be left out for either reason, Bare only because empty categories are hidden.
        // Both can still be managed.
        QTest::newRow("hidden and empty") << QList<CategorySpec>{{"Gone", "plain", true, 0}, {"Bare", "plain", false, 0}}
            << true << QStringList{"Gone", "Bare"} << QStringList{};
    }

    void managedAndVisibleLists()
    {
        QFETCH(QList<CategorySpec>, categories);
        QFETCH(bool, hideEmpty);
        QFETCH(QStringList, managed);
        QFETCH(QStringList, visible);
        FeaturedFixture fixture;
        QVERIFY(fixture.isReady());
        fixture.appSettings->setHideEmptyCategories(hideEmpty);
        QList<RecipeCategory> made;
        QList<Recipe> recipes;
        for (const CategorySpec &spec : categories) {
            // Made once and then reused for the recipes below, so that they refer to the very
            // category that is stored.
            made << make(spec);
            for (int i = 0; i < spec.recipes; ++i) {
                Recipe filed = recipe(spec.name + QString::number(i), i);
                filed.categoryList = {made.last()};
                recipes << filed;
            }
        }
        QVERIFY(store(fixture, made, recipes));
        fixture.makeModel();
        // Attached before the store has answered, so the testers also watch the rows arrive and
        // fail the test if a model breaks the item model rules.
        QAbstractItemModelTester allTester(fixture.model->allCategoryModel());
        QAbstractItemModelTester visibleTester(fixture.model->visibleCategoryModel());
        // The model loads asynchronously, so both lists are polled until they match.
        QTRY_COMPARE(categoryNames(fixture.model->allCategories()), managed);
        QTRY_COMPARE(categoryNames(fixture.model->visibleCategories()), visible);
    }

    void switchingHideEmptyNeedsNoStoreChange()
    {
        FeaturedFixture fixture;
        QVERIFY(fixture.isReady());
        fixture.appSettings->setHideEmptyCategories(false);
        QList<RecipeCategory> categories = plain({"Full", "Empty"});
        Recipe filed = recipe(QStringLiteral("Pie"));
        filed.categoryList = {categories.first()};
        QVERIFY(store(fixture, categories, {filed}));
        fixture.makeModel();
        QTRY_COMPARE(categoryNames(fixture.model->visibleCategories()), (QStringList{"Full", "Empty"}));
        // Created after the lists have settled, so that it counts only what the switch itself
        // causes.
        QSignalSpy changes(fixture.store.get(), &CoreDataService::storeDidChange);

        fixture.appSettings->setHideEmptyCategories(true);
        // Compared without waiting: the visible list has to follow the setting within the call,
        // from categories the model already holds.
        QCOMPARE(categoryNames(fixture.model->visibleCategories()), QStringList{"Full"});
        QCOMPARE(categoryNames(fixture.model->allCategories()), (QStringList{"Full", "Empty"}));
        fixture.appSettings->setHideEmptyCategories(false);
        QCOMPARE(categoryNames(fixture.model->visibleCategories()), (QStringList{"Full", "Empty"}));
        QCOMPARE(changes.count(), 0);
    }

    void newRecipesAreTheTenNewest()
    {
        FeaturedFixture fixture;
        QVERIFY(fixture.isReady());
        QList<Recipe> recipes;
        for (int day = 0; day < 12; ++day)
            recipes << recipe(QStringLiteral("Day %1").arg(day), day);
        std::swap(recipes[0], recipes[7]); // stored order is not creation order
        QVERIFY(store(fixture, {}, recipes));
        fixture.makeModel();
        QAbstractItemModelTester tester(fixture.model->newRecipeModel());
        QStringList expected;
        // Twelve recipes are stored, for days 0 to 11. The ten newest run from day 11 down to day
        // 2, so days 0 and 1 fall out.
        for (int day = 11; day >= 2; --day)
            expected << QStringLiteral("Day %1").arg(day);
        QTRY_COMPARE(names(fixture.model->newRecipeList()), expected);
        QCOMPARE(fixture.model->newRecipeModel()->count(), 10);
    }

    // Until the store has answered, an empty list is not an empty collection: the
    // screen shows neither "no recipes yet" nor a collection without its rows.
    void emptyStateOnlyOnceTheStoreAnswered_data()
    {
        QTest::addColumn<int>("recipes");
        QTest::newRow("no recipes") << 0;
        QTest::newRow("three recipes") << 3;
    }

    void emptyStateOnlyOnceTheStoreAnswered()
    {
        QFETCH(int, recipes);
        FeaturedFixture fixture;
        QVERIFY(fixture.isReady());
        QList<Recipe> stored;
        for (int day = 0; day < recipes; ++day)
            stored << recipe(QStringLiteral("Day %1").arg(day), day);
        // A category is stored in both rows, so the empty state has to follow from the lack of
        // recipes and not from a lack of categories.
        QVERIFY(store(fixture, {category(QStringLiteral("Soups"))}, stored));
        fixture.makeModel();
        FeaturedController controller;
        // The controller gets a plain pointer to the fixture's model. It is declared after the
        // fixture and is therefore destroyed first.
        controller.setViewModel(fixture.model.get());
        QSignalSpy content(&controller, &FeaturedController::contentChanged);
        // These three checks must follow makeModel() without a wait. Once the event loop runs, the
        // store's answer may arrive and the state in between is gone.
        QVERIFY(!fixture.model->isLoaded());
        QVERIFY(!controller.showsCollection());
        QVERIFY(!controller.showsEmptyState());

        QTRY_VERIFY_WITH_TIMEOUT(fixture.model->isLoaded(), 20000);
        // The answer has to be announced as well, or a view bound to the controller would keep
        // showing neither state.
        QVERIFY(!content.isEmpty());
        // After loading exactly one of the two states holds: with 0 recipes the empty state, with
        // 3 the collection.
        QCOMPARE(controller.showsCollection(), recipes > 0);
        QCOMPARE(controller.showsEmptyState(), recipes == 0);
        QCOMPARE(fixture.model->newRecipeList().size(), recipes);
        QVERIFY(!fixture.model->allCategories().isEmpty());
    }

    void addPutsTheCategoryFirstAndReportsIt()
    {
        FeaturedFixture fixture;
        QVERIFY(fixture.isReady());
        QVERIFY(store(fixture, plain({"Soup", "Bread"})));
        fixture.makeModel();
        // The stored list must have arrived before the add, as the new category is expected in
        // front of Soup and Bread.
        QTRY_COMPARE(fixture.model->allCategories().size(), 2);
        RecipeCategory added = category(QStringLiteral("Cakes"));
        added.colorHex = 0x007AFF;

        fixture.model->addCategory(added);
        // The model's list and the store are both up to date when addCategory() returns; only the
        // visible list below is given time to follow.
        QCOMPARE(categoryNames(fixture.model->allCategories()), (QStringList{"Cakes", "Soup", "Bread"}));
        QCOMPARE(categoryNames(stored(fixture)), (QStringList{"Cakes", "Soup", "Bread"}));
        QTRY_COMPARE(categoryNames(fixture.model->visibleCategories()), (QStringList{"Cakes", "Soup", "Bread"}));
        QCOMPARE(events().size(), 1);
        QCOMPARE(events().first().name, QStringLiteral("add_category"));
        // The colour is reported as hexadecimal digits without padding, so 0x007AFF becomes 7AFF.
        QCOMPARE(events().first().parameters->value("color").toString(), QStringLiteral("7AFF"));
    }

    // The user edits a category while another program files a recipe in it: the
    // count the editor started from is stale, yet the edit is stored.
    void editWhileAnotherProgramAddsARecipe()
    {
        const QString storeName = QStringLiteral("EditWhileCounting");
        FeaturedFixture fixture(storeName);
        QVERIFY(fixture.isReady());
        const QList<RecipeCategory> categories = plain({"Soup", "Bread"});
        QVERIFY(store(fixture, categories));
        fixture.makeModel();
        QTRY_COMPARE(fixture.model->allCategories().size(), 2);
        // A copy taken before the other program writes. It keeps its count of 0 while the model's
        // own entry moves on to 1.
        const RecipeCategory opened = fixture.model->allCategories().at(1);
        QCOMPARE(opened.numberOfRecipes, 0);

        // A second service opened on the same store name under another app target plays the other
        // program.
        auto other = loadedService(AppTarget::shareExtension, false, storeName);
        QVERIFY(other);
        Recipe filed = recipe(QStringLiteral("Rye"));
        filed.categoryList = {opened};
        // Stays empty until the callback has run, which tells "no answer yet" apart from every
        // real outcome.
        std::optional<CoreDataService::WriteOutcome> outcome;
        other->saveRecipe(filed, false, [&](CoreDataService::WriteOutcome o) { outcome = o; });
        QTRY_VERIFY(outcome.has_value());
        QCOMPARE(*outcome, CoreDataService::WriteOutcome::saved);
        // The model has to have noticed the foreign recipe before the edit; only then is the
        // opened copy stale, with 0 against 1.
        QTRY_COMPARE(fixture.model->allCategories().at(1).numberOfRecipes, 1);

        RecipeCategory edited = opened;
        edited.name = QStringLiteral("Breads");
        fixture.model->updateCategory(opened, edited);
        QCOMPARE(categoryNames(stored(fixture)), (QStringList{"Soup", "Breads"}));
        QTRY_COMPARE(categoryNames(fixture.model->allCategories()), (QStringList{"Soup", "Breads"}));
        // The edited copy still carried a count of 0. The count of 1 shows that the edit did not
        // overwrite it or unfile the recipe.
        QTRY_COMPARE(fixture.model->allCategories().at(1).numberOfRecipes, 1);
        QCOMPARE(events().size(), 1);
        QCOMPARE(events().first().name, QStringLiteral("update_category"));
        QCOMPARE(events().first().parameters->value("name").toString(), QStringLiteral("Breads"));
    }

    void operationsOnAnUnknownCategoryDoNothing()
    {
        FeaturedFixture fixture;
        QVERIFY(fixture.isReady());
        QVERIFY(store(fixture, plain({"Soup"})));
        fixture.makeModel();
        QTRY_COMPARE(fixture.model->allCategories().size(), 1);
        QSignalSpy changes(fixture.store.get(), &CoreDataService::storeDidChange);
        const RecipeCategory stranger = category(QStringLiteral("Stranger"));

        fixture.model->updateCategory(stranger, stranger);
        fixture.model->deleteCategory(stranger);
        // The list has one row, so offset 3 points at nothing and the move has to be ignored.
        fixture.model->moveCategory(QList<int>{3}, 0);
        QCOMPARE(events().size(), 0);
        QCOMPARE(categoryNames(fixture.model->allCategories()), QStringList{"Soup"});
        // Gives a late change notification time to arrive, since a count of zero checked at once
        // would prove little.
        QTest::qWait(100);
        QCOMPARE(changes.count(), 0);
    }

    void moveReportsEachCategoryLowerOffsetFirst()
    {
        FeaturedFixture fixture;
        QVERIFY(fixture.isReady());
        QVERIFY(store(fixture, plain({"A", "B", "C", "D", "E"})));
        fixture.makeModel();
        QTRY_COMPARE(fixture.model->allCategories().size(), 5);

        // Offsets refer to the list before the move, and 5 means behind the last row. B and D are
        // taken out, A, C and E close up, and the two follow in list order although 3 was given
        // before 1.
        fixture.model->moveCategory(QList<int>{3, 1}, 5);
        QCOMPARE(categoryNames(fixture.model->allCategories()), (QStringList{"A", "C", "E", "B", "D"}));
        QCOMPARE(categoryNames(stored(fixture)), (QStringList{"A", "C", "E", "B", "D"}));
        QCOMPARE(events().size(), 2);
        QCOMPARE(events().at(0).name, QStringLiteral("move_category"));
        QCOMPARE(events().at(0).parameters->value("name").toString(), QStringLiteral("B"));
        QCOMPARE(events().at(1).parameters->value("name").toString(), QStringLiteral("D"));

        // One row up: before the element that stood at the destination.
        fixture.model->moveCategory(QList<int>{4}, 0);
        // D stood last, at offset 4, and now precedes A; the others keep their order.
        QCOMPARE(categoryNames(fixture.model->allCategories()), (QStringList{"D", "A", "C", "E", "B"}));
    }

    // A category whose count changed since the screen read it is still deleted, and
    // one this model added but the store has not handed back yet as well.
    void deleteRemovesTheCategoryByItsId()
    {
        FeaturedFixture fixture;
        QVERIFY(fixture.isReady());
        QVERIFY(store(fixture, plain({"Soup", "Bread"})));
        fixture.makeModel();
        QTRY_COMPARE(fixture.model->allCategories().size(), 2);
        RecipeCategory stale = fixture.model->allCategories().at(0);
        // The stored count is 0, so comparing whole categories would find no match; the id alone
        // has to decide.
        stale.numberOfRecipes = 7;

        fixture.model->deleteCategory(stale);
        QCOMPARE(categoryNames(stored(fixture)), QStringList{"Bread"});
        QCOMPARE(events().size(), 1);
        QCOMPARE(events().first().name, QStringLiteral("delete_category"));
        QCOMPARE(events().first().parameters->value("id").toUuid(), stale.id);

        const RecipeCategory added = category(QStringLiteral("Fresh"));
        fixture.model->addCategory(added);
        // Nothing waits between the add and this call, so the model has to find the category in
        // its own list.
        fixture.model->deleteCategory(added);
        QCOMPARE(categoryNames(stored(fixture)), QStringList{"Bread"});
        QTRY_COMPARE(categoryNames(fixture.model->allCategories()), QStringList{"Bread"});
    }

    // The whole-list writes never delete a category another program added since
    // this model last read the list.
    void writesKeepACategoryAddedElsewhere()
    {
        const QString storeName = QStringLiteral("AddedElsewhere");
        FeaturedFixture fixture(storeName);
        QVERIFY(fixture.isReady());
        QVERIFY(store(fixture, plain({"A", "B"})));
        fixture.makeModel();
        QTRY_COMPARE(fixture.model->allCategories().size(), 2);
        // Keeps this object silent while the other service writes, so the model still knows only A
        // and B when it moves them.
        fixture.categories->blockSignals(true);
        auto other = loadedService(AppTarget::shareExtension, false, storeName);
        QVERIFY(other);
        // This call replaces the whole list, so the stored categories are passed along with the
        // new one.
        QCOMPARE(other->replaceCategoryList(stored(fixture) + plain({"Elsewhere"})), CoreDataService::WriteOutcome::saved);

        fixture.model->moveCategory(QList<int>{1}, 0);
        // Signals raised while blocked are dropped, not delivered now, so the check below sees the
        // result of the move alone.
        fixture.categories->blockSignals(false);
        QCOMPARE(categoryNames(stored(fixture)), (QStringList{"B", "A", "Elsewhere"}));
    }

    void eventParameters_data()
    {
        QTest::addColumn<quint64>("color");
        QTest::addColumn<bool>("smart");
        QTest::addColumn<QString>("colorText");

        // The value is cast because Qt Test requires the type streamed into a row to match its
        // column, and a bare literal would be an int.
        QTest::newRow("leading zeros dropped") << quint64(0x007AFF) << false << "7AFF";
        QTest::newRow("six digits, upper case") << quint64(0xea8d32) << true << "EA8D32";
        QTest::newRow("black") << quint64(0) << false << "0";
    }

    void eventParameters()
    {
        QFETCH(quint64, color);
        QFETCH(bool, smart);
        QFETCH(QString, colorText);
        RecipeCategory described = smart ? smartCategory(QStringLiteral("Quick"), RecipeCategory::favorite().smartPredicate.value())
                                         : category(QStringLiteral("Plain"));
        described.colorHex = color;
        // Called directly, so this test needs neither a store nor a model.
        const QVariantMap parameters = CategoryEventParameters::described(described);
        QCOMPARE(parameters.value("from").toString(), QStringLiteral("main"));
        QCOMPARE(parameters.value("id").toUuid(), described.id);
        QCOMPARE(parameters.value("color").toString(), colorText);
        QCOMPARE(parameters.value("image").toString(), described.image.toJSON());
        QCOMPARE(parameters.value("is_smart").toBool(), smart);
        // For a plain category the key is absent altogether, not present with an empty value.
        QCOMPARE(parameters.contains("smart_predicate"), smart);
        // A plain category has no predicate to dereference, so the text is compared only for a
        // smart one.
        if (smart)
            QCOMPARE(parameters.value("smart_predicate").toString(), described.smartPredicate->toJSON());
    }
};

// Runs on a core application without a window system. The event loop that the waits and the
// store's callbacks rely on is still there.
QTEST_GUILESS_MAIN(tst_FeaturedViewModel)
#include "tst_FeaturedViewModel.moc"
