/*
 * Drives RecipeListViewModel without a window, against a store that init() fills with three
 * recipes. Models get a category and a sort, find the store through the dependency resolver, and
 * follow it: a test acts on the model or writes to the store, waits for the write queue, then
 * compares the rows, the stored data and the recorded analytics calls. Writes complete later than
 * the call that starts them, so results in the list are mostly awaited with QTRY macros. The
 * resolver is shared by the whole process, which is why it is set before a model is made and
 * cleared after each test.
 */
#include "../analytics/AnalyticsFakes.h"
#include "../store/StoreFixture.h"
#include "../store/StoreWrites.h"

#include "Lists/RecipeListViewModel.h"
#include "Lists/RecipeRowProvider.h"

#include "Coding/UuidText.h"
#include "Dependencies/DependencyStorage.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Environment/AppEnvironment.h"
#include "Settings/UserDefaults.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace StoreFixture;

// The list model against a real store in the test's app group: its order by every sort,
// the remembered sort in the app group's suite, and its row actions.
class tst_RecipeListViewModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sortsByEveryKindBothWaysAndRemembersIt_data();
    void sortsByEveryKindBothWaysAndRemembersIt();
    void unitTestingStartsFromTheGivenSort();
    void sortMenuChoosesOrReverses_data();
    void sortMenuChoosesOrReverses();
    void anUnchangedEmissionLeavesTheRowsAlone();
    void anEditReplacesTheRowAtItsSortedPlace();
    void deletesOnlyAfterConfirmation();
    void favouriteToggledTwiceFlipsTwiceAndKeepsTheRecipe_data();
    void favouriteToggledTwiceFlipsTwiceAndKeepsTheRecipe();
    void favouritesListLosesAnUnmarkedRecipe();
    void rowActionsOnADeletedRecipeDoNothing();
    void categoriesStoreTheListThenTheRecipe();
    void aCategoryMadeInTheSheetStaysOfferedUntilSavedOrCancelled();
    void newRecipesAreTheTenNewestInTheListsSort();
    void aCategoryNotHeldIsLoadedById();
    void openPointAndScreenName_data();
    void openPointAndScreenName();
    void userActivityIsCurrentWhileTheListShows();

private:
    QStringList names(const RecipeListViewModel &model) const;
    void waitForWrites();
    // Makes a model that starts by name, ascending, unless a sort remembered for the category
    // takes its place.
    std::unique_ptr<RecipeListViewModel> listOf(const RecipeCategory &category);
    QList<RecipeCategory> storedCategories();

    // Shared with the dependency storage, so the models under test and the test's own checks use
    // the same store.
    std::shared_ptr<CoreDataService> m_service;
    // Made anew for each test, so the calls a test counts are its own.
    std::unique_ptr<FakeAnalytics> m_analytics;
    // The three recipes differ in name, creation, open count, cooking time and last opening, so
    // the expected orders can be told from the values set in init().
    Recipe m_apple;
    Recipe m_zucchini;
    Recipe m_banana;
};

void tst_RecipeListViewModel::init()
{
    // Outside the test configuration a store lives in the app group: one per test.
    static int stores = 0;
    // The counter is static because it has to outlive a single init(): the stores are named
    // Lists1, Lists2 and so on, and no test sees the recipes of an earlier one.
    m_service = loadedService(AppTarget::tests, false, QStringLiteral("Lists%1").arg(++stores));
    QVERIFY(m_service);
    auto storage = std::make_shared<DependencyStorage>();
    storage->store(m_service);
    // The provider is handed a plain pointer to the service and does not keep it alive, which
    // matters for the order in cleanup().
    storage->store(std::make_shared<ListProvider<RecipeCategory>>(
        m_service.get(), QList<SortDescriptor>{SortDescriptor{QStringLiteral("index"), true}}, std::nullopt));
    MainDependenciesResolver::instance().setResolver(storage);
    m_analytics = std::make_unique<FakeAnalytics>(AppEnvironment::Configuration::appStore);

    m_apple = recipe(QStringLiteral("apple"), 3);
    m_apple.openCount = 5;
    m_apple.cookingTime = 600;
    m_apple.opened = date(1);
    m_zucchini = recipe(QStringLiteral("Zucchini"), 1);
    m_zucchini.openCount = 9;
    m_zucchini.cookingTime = 60;
    m_zucchini.opened = date(5);
    // The banana gets no opening date, which makes it the "never opened" case of the sort by
    // opening.
    m_banana = recipe(QStringLiteral("banana"), 2);
    m_banana.openCount = 1;
    m_banana.cookingTime = 1800;
    // Written before a test makes its model, so the recipes belong to the model's first reading of
    // the store.
    QVERIFY(write(*m_service, [&](SqliteDatabase &db) { return insert(db, {}, {m_apple, m_zucchini, m_banana}); }));
}

void tst_RecipeListViewModel::cleanup()
{
    // The resolver lets go of the storage before the service is released, because the category
    // provider in it points at that service.
    MainDependenciesResolver::instance().setResolver(nullptr);
    m_analytics.reset();
    m_service.reset();
}

// The names in row order, so that one comparison checks both which recipes are listed and how they
// are sorted.
QStringList tst_RecipeListViewModel::names(const RecipeListViewModel &model) const
{
    QStringList list;
    for (const RecipeRowViewModel &row : model.recipeViewModelList())
        list << row.name;
    return list;
}

void tst_RecipeListViewModel::waitForWrites()
{
    // Writes run in order on one queue: when a later one completes, the earlier ones have.
    const auto done = StoreWrites::awaitWrite([&](auto completion) {
        // The id has just been created and belongs to no recipe, so this write changes nothing and
        // serves as a marker at the end of the queue.
        m_service->updateShareSlug(std::nullopt, QUuid::createUuid(), completion);
    });
    QVERIFY(done.has_value());
    // Delivers what the finished writes have posted to this thread. A model may still need longer
    // to show it, so callers wait for rows with QTRY macros.
    QCoreApplication::processEvents();
}

std::unique_ptr<RecipeListViewModel> tst_RecipeListViewModel::listOf(const RecipeCategory &category)
{
    return std::make_unique<RecipeListViewModel>(category, Sort(Sort::Kind::name, true));
}

QList<RecipeCategory> tst_RecipeListViewModel::storedCategories()
{
    const auto read = await<QList<RecipeCategory>>([&](auto done) { m_service->loadAllCategoryList(done); });
    // A read that brings no result gives an empty list, so a caller looking for a name fails its
    // check instead of reading an empty optional.
    return read.value_or(QList<RecipeCategory>());
}

void tst_RecipeListViewModel::sortsByEveryKindBothWaysAndRemembersIt_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("expected");
    // Plain character order: an upper-case Z comes before a lower-case a.
    QTest::newRow("name ascending") << "name" << true << QStringList{"Zucchini", "apple", "banana"};
    QTest::newRow("name descending") << "name" << false << QStringList{"banana", "apple", "Zucchini"};
    // Created on day 1 (Zucchini), 2 (banana) and 3 (apple), the second argument of recipe() in
    // init().
    QTest::newRow("created ascending") << "created" << true << QStringList{"Zucchini", "banana", "apple"};
    QTest::newRow("created descending") << "created" << false << QStringList{"apple", "banana", "Zucchini"};
    // The open counts are 1 for banana, 5 for apple and 9 for Zucchini.
    QTest::newRow("open count ascending") << "open_count" << true << QStringList{"banana", "apple", "Zucchini"};
    QTest::newRow("open count descending") << "open_count" << false << QStringList{"Zucchini", "apple", "banana"};
    // The cooking times are 60 for Zucchini, 600 for apple and 1800 for banana.
    QTest::newRow("cooking time ascending") << "cooking_time" << true << QStringList{"Zucchini", "apple", "banana"};
    QTest::newRow("cooking time descending") << "cooking_time" << false << QStringList{"banana", "apple", "Zucchini"};
    // Never opened is the earliest opening.
    QTest::newRow("opened ascending") << "opened" << true << QStringList{"banana", "apple", "Zucchini"};
    QTest::newRow("opened descending") << "opened" << false << QStringList{"Zucchini", "apple", "banana"};
}

void tst_RecipeListViewModel::sortsByEveryKindBothWaysAndRemembersIt()
{
    QFETCH(QString, kind);
    QFETCH(bool, ascending);
    QFETCH(QStringList, expected);
    // A category of its own per row: the suite outlives the rows of this test.
    const RecipeCategory category = StoreFixture::category(QStringLiteral("Sorted"));
    const QString key = RecipeListViewModel::sortStorageKey(category.id);
    QVERIFY(key.startsWith(u"RecipeListView.") && key.endsWith(u".selectedRecipe"));
    QVERIFY(key.contains(UuidText::toText(category.id)));
    QVERIFY(write(*m_service, [&](SqliteDatabase &db) {
        // One statement files every stored recipe under the new category. The SELECT yields a row
        // per recipe, and the ? is the category's key, the same for all of them.
        SqliteStatement link = db.prepare(QStringLiteral(
            "INSERT INTO RecipeCategoryList(recipe, category) SELECT r.pk, ? FROM RecipeEntity AS r"));
        auto inserted = EntityInserter::insertCategory(db, category, 0);
        // insertCategory() returns either an error or the key of the new row. The error is wrapped
        // in an optional because both returns of the lambda must have the same type, the one run()
        // gives.
        if (auto *error = std::get_if<SqliteError>(&inserted))
            return std::optional<SqliteError>(*error);
        // SQLite counts parameters from 1, so this fills the statement's one placeholder. It has
        // to wait until the category is inserted, as the key does not exist earlier.
        link.bind(1, std::get<qint64>(inserted));
        return link.run();
    }));

    auto model = listOf(category);
    // Checks the model's signals and indexes at every change from here on, so a reorder that
    // announces its moves wrongly fails the test even if the final order is right.
    QAbstractItemModelTester tester(model->recipes(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTRY_COMPARE(model->recipeViewModelList().size(), 3);
    QCOMPARE(names(*model), (QStringList{"Zucchini", "apple", "banana"}));
    // Creating a model stores nothing and reports nothing.
    QVERIFY(!UserDefaults::shared().object(key).isValid());
    QVERIFY(m_analytics->product->calls("logEvent").isEmpty());

    // In the first row this is the sort the model already has: the event and the stored value are
    // expected then too. The kind must be a known raw value, since the optional is dereferenced
    // unchecked.
    model->setSort(Sort(*Sort::Kind::fromRawValue(kind), ascending));
    // Compared without waiting: the rows must be in their new order when setSort() returns.
    QCOMPARE(names(*model), expected);
    const QList<RecordedCall> events = m_analytics->product->calls("logEvent");
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().name, QStringLiteral("item_list_sort"));
    QCOMPARE(events.first().parameters->value("sort_kind").toString(), kind);
    // The parameter is the text "true" or "false", not a bool.
    QCOMPARE(events.first().parameters->value("sort_ascending"), QVariant(ascending ? "true" : "false"));

    // The widget reads the key: a JSON object of exactly "kind" and "ascending".
    const QVariant stored = UserDefaults::shared().object(key);
    QCOMPARE(stored.typeId(), QMetaType::QByteArray);
    const QJsonObject json = QJsonDocument::fromJson(stored.toByteArray()).object();
    QCOMPARE(json.size(), 2);
    QCOMPARE(json.value("kind").toString(), kind);
    // The default is the opposite of the wanted value, so a missing entry or one that is not a
    // JSON bool fails instead of passing by chance.
    QCOMPARE(json.value("ascending").toBool(!ascending), ascending);

    // A second model of the same category is given name ascending by listOf() and must take the
    // stored sort instead.
    auto later = listOf(category);
    QCOMPARE(later->sort(), Sort(*Sort::Kind::fromRawValue(kind), ascending));
    QTRY_COMPARE(names(*later), expected);
}

// In this configuration a sort chosen in one model must not reach the next: the second starts by
// name, ascending, although the first was set to created, descending.
void tst_RecipeListViewModel::unitTestingStartsFromTheGivenSort()
{
    if (AppEnvironment::configuration() != AppEnvironment::Configuration::unitTesting)
        QSKIP("runs in the unit-testing configuration only");
    auto first = listOf(RecipeCategory::all());
    first->setSort(Sort(Sort::Kind::created, false));
    auto second = listOf(RecipeCategory::all());
    QCOMPARE(second->sort(), Sort(Sort::Kind::name, true));
}

void tst_RecipeListViewModel::sortMenuChoosesOrReverses_data()
{
    QTest::addColumn<QString>("fromKind");
    QTest::addColumn<bool>("fromAscending");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QString>("chevron");
    QTest::addColumn<bool>("marked");
    // Choosing the current kind flips its direction. The chevron points up for ascending and down
    // for descending; the mark is set while the kind stands in its own direction, so name
    // descending has a chevron but no mark.
    QTest::newRow("name again reverses") << "name" << true << "name" << "name" << false << "chevron.down" << false;
    QTest::newRow("and back") << "name" << false << "name" << "name" << true << "chevron.up" << true;
    // A newly chosen kind brings its own direction and does not inherit the old one: from name
    // ascending, created starts descending.
    QTest::newRow("created in its own direction") << "name" << true << "created" << "created" << false << "chevron.down" << true;
    QTest::newRow("created again") << "created" << false << "created" << "created" << true << "chevron.up" << false;
    QTest::newRow("from a reversed kind") << "opened" << true << "name" << "name" << true << "chevron.up" << true;
}

void tst_RecipeListViewModel::sortMenuChoosesOrReverses()
{
    QFETCH(QString, fromKind);
    QFETCH(bool, fromAscending);
    QFETCH(QString, chosen);
    QFETCH(QString, kind);
    QFETCH(bool, ascending);
    QFETCH(QString, chevron);
    QFETCH(bool, marked);
    // The category is made for this row, so no remembered sort can replace the one given here.
    auto model = std::make_unique<RecipeListViewModel>(StoreFixture::category(QStringLiteral("Menu")),
        Sort(*Sort::Kind::fromRawValue(fromKind), fromAscending));
    model->chooseSort(chosen);
    QCOMPARE(model->sortKind(), kind);
    QCOMPARE(model->sortAscending(), ascending);
    const QVariantList entries = model->sortEntries();
    QCOMPARE(entries.size(), 5);
    QStringList kinds;
    for (const QVariant &entry : entries) {
        const QVariantMap map = entry.toMap();
        kinds << map.value("kind").toString();
        // One entry matches the resulting kind. The other four must have no chevron and no mark,
        // whatever the kind was before the choice.
        const bool current = map.value("kind").toString() == kind;
        QCOMPARE(map.value("chevron").toString(), current ? chevron : QString());
        QCOMPARE(map.value("marked").toBool(), current && marked);
    }
    // The order of the entries is checked as well as their presence.
    QCOMPARE(kinds, (QStringList{"name", "created", "open_count", "cooking_time", "opened"}));
}

void tst_RecipeListViewModel::anUnchangedEmissionLeavesTheRowsAlone()
{
    auto model = listOf(RecipeCategory::all());
    QTRY_COMPARE(model->recipeViewModelList().size(), 3);
    // The spies are attached after the first three rows have arrived; earlier, the initial filling
    // would be counted as a change.
    QSignalSpy changed(model->recipes(), &QAbstractItemModel::dataChanged);
    QSignalSpy removed(model->recipes(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(model->recipes(), &QAbstractItemModel::rowsInserted);
    // A change of the recipe that no row shows (an ingredient), and one of a category.
    Recipe apple = m_apple;
    apple.ingredientSectionList = {section({QStringLiteral("2 apples")})};
    QCOMPARE(StoreWrites::save(*m_service, apple, false), std::optional(CoreDataService::WriteOutcome::saved));
    QCOMPARE(m_service->replaceCategoryList({StoreFixture::category(QStringLiteral("Other"))}),
        CoreDataService::WriteOutcome::saved);
    waitForWrites();
    // Signals that must not come cannot be waited for, so the test gives the model a little time
    // after the writes before it counts.
    QTest::qWait(50);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(inserted.count(), 0);
}

void tst_RecipeListViewModel::anEditReplacesTheRowAtItsSortedPlace()
{
    auto model = listOf(RecipeCategory::all());
    QAbstractItemModelTester tester(model->recipes(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTRY_COMPARE(model->recipeViewModelList().size(), 3);
    Recipe apple = m_apple;
    apple.name = QStringLiteral("cherry");
    // The edit carries a new modification date together with the new name.
    apple.modified = date(9);
    QCOMPARE(StoreWrites::save(*m_service, apple, false), std::optional(CoreDataService::WriteOutcome::saved));
    // As "apple" the row stood between the other two; as "cherry" it must move to the end, and the
    // old name must be gone.
    QTRY_COMPARE(names(*model), (QStringList{"Zucchini", "banana", "cherry"}));
}

void tst_RecipeListViewModel::deletesOnlyAfterConfirmation()
{
    auto model = listOf(RecipeCategory::all());
    QTRY_COMPARE(model->recipeViewModelList().size(), 3);
    const QString id = UuidText::toText(m_banana.id);
    // Asking just remembers the id and fills the title of the question. Nothing may be deleted or
    // reported until confirmDelete().
    model->askToDelete(id);
    QCOMPARE(model->deleteConfirmRecipeId(), id);
    QVERIFY(model->deleteConfirmTitle().contains(u"banana"));
    model->cancelDelete();
    QVERIFY(model->deleteConfirmRecipeId().isEmpty());
    // Leaves time for a deletion started by mistake to show in the list before the rows are
    // counted.
    QTest::qWait(20);
    QCOMPARE(model->recipeViewModelList().size(), 3);
    QVERIFY(m_analytics->product->calls("logEvent").isEmpty());

    model->askToDelete(id);
    model->confirmDelete();
    // The event is there as soon as confirmDelete() returns, while the row leaves after the store
    // has written, hence the waiting comparison below.
    const QList<RecordedCall> events = m_analytics->product->calls("logEvent");
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().name, QStringLiteral("delete_recipe"));
    QCOMPARE(events.first().parameters, std::optional(QVariantMap{{"from", "recipe_list"}}));
    QTRY_COMPARE(names(*model), (QStringList{"Zucchini", "apple"}));
    // The store is asked too, since a row missing from the list alone would not prove that the
    // recipe was deleted.
    QCOMPARE(StoreWrites::rows(*m_service, QStringLiteral("RecipeEntity")), 2);
}

void tst_RecipeListViewModel::favouriteToggledTwiceFlipsTwiceAndKeepsTheRecipe_data()
{
    QTest::addColumn<bool>("waitBetween");
    QTest::newRow("each flip seen") << true;
    // Without the wait, the second tap comes while the list may still show the old flag. A model
    // that wrote "not what the row shows" would set the flag twice and leave the recipe a
    // favourite.
    QTest::newRow("two quick taps") << false;
}

void tst_RecipeListViewModel::favouriteToggledTwiceFlipsTwiceAndKeepsTheRecipe()
{
    QFETCH(bool, waitBetween);
    Recipe shared = recipe(QStringLiteral("Shared"), 4);
    // The slug, count, ingredient and picture are things a list row has no need to hold. They
    // would be lost if toggling wrote back a recipe built from the row.
    shared.shareSlug = QStringLiteral("shared-slug");
    shared.openCount = 7;
    shared.ingredientSectionList = {section({QStringLiteral("1 egg")})};
    shared.instructions = {Recipe::Instruction(false, StoreWrites::picture(40, 30), QStringLiteral("Whisk"))};
    QCOMPARE(StoreWrites::save(*m_service, shared, true), std::optional(CoreDataService::WriteOutcome::saved));
    const std::optional<Recipe> before = m_service->loadRecipe(shared, RecipeLoadStrategy::fullWithImages);
    // The picture must really be stored at the start, or the comparison after the toggles would
    // hold with no picture on either side.
    QVERIFY(before && before->instructions.value(0).imageData);

    auto model = listOf(RecipeCategory::all());
    QTRY_COMPARE(model->recipeViewModelList().size(), 4);
    const QString id = UuidText::toText(shared.id);
    // Looks the row up anew on each call, since a row fetched once would keep its old flag.
    const auto favorite = [&] { return model->recipes()->row(shared.id).value().isFavorite; };
    model->toggleFavorite(id);
    if (waitBetween)
        QTRY_VERIFY(favorite());
    model->toggleFavorite(id);
    waitForWrites();
    // With two quick taps this can hold before either flip has reached the list, so the flag is
    // also read from the store below.
    QTRY_VERIFY(!favorite());
    if (!waitBetween) {
        // The second tap flipped the first one back rather than writing it again.
        QVERIFY(!m_service->loadRecipe(shared, RecipeLoadStrategy::full)->isFavorite);
    }

    const std::optional<Recipe> after = m_service->loadRecipe(shared, RecipeLoadStrategy::fullWithImages);
    QVERIFY(after);
    QCOMPARE(after->shareSlug, shared.shareSlug);
    QCOMPARE(after->openCount, 7);
    // Marking a favourite does not count as an edit: the modification date stays.
    QCOMPARE(after->modified, before->modified);
    QCOMPARE(after->instructions.value(0).imageData, before->instructions.value(0).imageData);
    QCOMPARE(after->ingredientSectionList.value(0).list.value(0).text, QStringLiteral("1 egg"));
    QVERIFY(m_analytics->product->calls("logEvent").isEmpty());
}

void tst_RecipeListViewModel::favouritesListLosesAnUnmarkedRecipe()
{
    Recipe liked = recipe(QStringLiteral("Liked"));
    liked.isFavorite = true;
    QVERIFY(write(*m_service, [&](SqliteDatabase &db) { return insert(db, {}, {liked}); }));
    auto model = listOf(RecipeCategory::favorite());
    QTRY_COMPARE(names(*model), QStringList{"Liked"});
    // The flag is what puts the recipe in this list, so clearing it must remove the row without a
    // reload by the test.
    model->toggleFavorite(UuidText::toText(liked.id));
    QTRY_VERIFY(model->recipeViewModelList().isEmpty());
}

void tst_RecipeListViewModel::rowActionsOnADeletedRecipeDoNothing()
{
    auto model = listOf(RecipeCategory::all());
    QTRY_COMPARE(model->recipeViewModelList().size(), 3);
    // A copy of the row, taken while the recipe still exists. It is passed to the actions below,
    // so they need no lookup in a list that may have dropped the recipe by then.
    const RecipeRowViewModel row = *model->recipes()->row(m_apple.id);
    // Deleted by another part of the program; the row is still the one drawn.
    QCOMPARE(m_service->deleteRecipe(m_apple), CoreDataService::WriteOutcome::saved);
    model->toggleFavorite(row);
    model->updateCategories(row, {StoreFixture::category(QStringLiteral("Kept out"))});
    waitForWrites();
    // Three recipes less the deleted one. An action that saved the recipe again instead of
    // updating it would bring the count back to 3.
    QCOMPARE(StoreWrites::rows(*m_service, QStringLiteral("RecipeEntity")), 2);
    QVERIFY(!m_service->loadRecipe(m_apple, RecipeLoadStrategy::full));
    QTRY_COMPARE(names(*model), (QStringList{"Zucchini", "banana"}));
}

void tst_RecipeListViewModel::categoriesStoreTheListThenTheRecipe()
{
    const RecipeCategory soups = StoreFixture::category(QStringLiteral("Soups"));
    const RecipeCategory quick = StoreFixture::category(QStringLiteral("Quick"));
    QCOMPARE(m_service->replaceCategoryList({soups}), CoreDataService::WriteOutcome::saved);
    auto model = listOf(RecipeCategory::all());
    // The model must have received "Soups" before the sheet opens, because the sheet offers the
    // model's list.
    QTRY_COMPARE(model->allCategoryList().size(), 1);
    const QString id = UuidText::toText(m_banana.id);

    model->openCategories(id);
    QCOMPARE(model->editCategoriesRecipeId(), id);
    // The banana was inserted with no categories, so nothing is ticked at first.
    QVERIFY(model->editedCategories().isEmpty());
    model->addCategory(QVariant::fromValue(quick));
    // A category made in the sheet is offered ahead of the stored ones, and at once, before
    // anything is written.
    QCOMPARE(model->allCategoryList().first().id, quick.id);
    // "Quick" is not in the store yet, so finishing has to store the category as well as the
    // recipe's link to it. The sheet closes immediately; the writes are awaited after that.
    model->finishCategories(QVariant::fromValue(QList<RecipeCategory>{quick, soups}));
    QVERIFY(model->editCategoriesRecipeId().isEmpty());
    waitForWrites();

    QStringList stored;
    for (const RecipeCategory &category : storedCategories())
        stored << category.name;
    QVERIFY(stored.contains(u"Quick"));
    QVERIFY(stored.contains(u"Soups"));
    QStringList filed;
    const std::optional<Recipe> banana = m_service->loadRecipe(m_banana, RecipeLoadStrategy::full);
    QVERIFY(banana);
    for (const RecipeCategory &category : banana->categoryList)
        filed << category.name;
    // Sorted because the order in which a recipe lists its categories is not part of this check.
    filed.sort();
    QCOMPARE(filed, (QStringList{"Quick", "Soups"}));
    QVERIFY(m_analytics->product->calls("logEvent").isEmpty());

    // Opened again, the sheet starts from what the store holds now.
    QTRY_COMPARE(model->allCategoryList().size(), 2);
    model->openCategories(id);
    QCOMPARE(model->editedCategories().size(), 2);
    model->cancelCategories();
    QVERIFY(model->editCategoriesRecipeId().isEmpty());
}

void tst_RecipeListViewModel::aCategoryMadeInTheSheetStaysOfferedUntilSavedOrCancelled()
{
    const RecipeCategory soups = StoreFixture::category(QStringLiteral("Soups"));
    QCOMPARE(m_service->replaceCategoryList({soups}), CoreDataService::WriteOutcome::saved);
    auto model = listOf(RecipeCategory::all());
    QTRY_COMPARE(model->allCategoryList().size(), 1);
    model->openCategories(UuidText::toText(m_apple.id));
    const RecipeCategory fresh = StoreFixture::category(QStringLiteral("Fresh"));
    model->addCategory(QVariant::fromValue(fresh));

    // The store's list is published again (another category was saved): the new one
    // is still offered, first.
    const RecipeCategory other = StoreFixture::category(QStringLiteral("Other"));
    QCOMPARE(m_service->replaceCategory(other, 1), CoreDataService::WriteOutcome::saved);
    // "Soups" and "Other" from the store plus the unsaved "Fresh". A model that simply took over
    // the published list would offer two.
    QTRY_COMPARE(model->allCategoryList().size(), 3);
    QCOMPARE(model->allCategoryList().first().id, fresh.id);

    // Another program adds a category that this model has not received yet: Done
    // stores "Fresh" and leaves that one alone.
    const RecipeCategory elsewhere = StoreFixture::category(QStringLiteral("Elsewhere"));
    QCOMPARE(m_service->replaceCategory(elsewhere, 2), CoreDataService::WriteOutcome::saved);
    // The list passed is the recipe's choice, not the full set of categories: "Soups", "Other" and
    // "Elsewhere" are left out of it and must not be removed from the store for that.
    model->finishCategories(QVariant::fromValue(QList<RecipeCategory>{fresh}));
    waitForWrites();
    QStringList stored;
    for (const RecipeCategory &category : storedCategories())
        stored << category.name;
    QVERIFY(stored.contains(u"Fresh"));
    QVERIFY(stored.contains(u"Other"));
    QVERIFY2(stored.contains(u"Elsewhere"), "a category added since the list was read survives");

    // Cancel: a category made in the sheet is offered no more and never stored.
    model->openCategories(UuidText::toText(m_apple.id));
    const RecipeCategory dropped = StoreFixture::category(QStringLiteral("Dropped"));
    model->addCategory(QVariant::fromValue(dropped));
    model->cancelCategories();
    // Checked right after cancelling, without a wait: the dropped category must be gone by the
    // time cancelCategories() returns.
    for (const RecipeCategory &category : model->allCategoryList())
        QVERIFY(category.id != dropped.id);
}

void tst_RecipeListViewModel::newRecipesAreTheTenNewestInTheListsSort()
{
    QList<Recipe> recipes;
    // Twelve recipes for days 10 to 21, named R21 down to R10. They are all newer than the three
    // from init(), which were created on days 1 to 3.
    for (int day = 10; day < 22; ++day)
        recipes << recipe(QStringLiteral("R%1").arg(31 - day), day);
    QVERIFY(write(*m_service, [&](SqliteDatabase &db) { return insert(db, {}, recipes); }));
    auto model = listOf(RecipeCategory::new_());
    QTRY_COMPARE(model->recipeViewModelList().size(), 10);
    QStringList expected;
    // The ten newest are days 21 to 12, that is R10 to R19; R20 and R21, from days 11 and 10, fall
    // out. All the names have two digits, so sorting them as text keeps their numeric order.
    for (int day = 21; day >= 12; --day)
        expected << QStringLiteral("R%1").arg(31 - day);
    expected.sort();
    QCOMPARE(names(*model), expected);
}

void tst_RecipeListViewModel::aCategoryNotHeldIsLoadedById()
{
    const RecipeCategory desserts = StoreFixture::category(QStringLiteral("Desserts"));
    Recipe cake = recipe(QStringLiteral("Cake"));
    cake.categoryList = {desserts};
    QVERIFY(write(*m_service, [&](SqliteDatabase &db) { return insert(db, {desserts}, {cake}); }));
    // Made without a category or a sort, then given an id alone. The category is read from the
    // store, so hasCategory() may turn true some time after setCategoryId() returns.
    RecipeListViewModel model;
    QSignalSpy category(&model, &RecipeListViewModel::categoryChanged);
    model.setCategoryId(UuidText::toText(desserts.id));
    QTRY_VERIFY(model.hasCategory());
    QCOMPARE(model.title(), QStringLiteral("Desserts"));
    QTRY_COMPARE(names(model), QStringList{"Cake"});

    // An id the store does not know shows nothing.
    RecipeListViewModel unknown;
    unknown.setCategoryId(UuidText::toText(QUuid::createUuid()));
    // No signal announces that nothing was found, so the test waits a moment and then checks that
    // the model still has no category.
    QTest::qWait(50);
    QVERIFY(!unknown.hasCategory());
}

void tst_RecipeListViewModel::openPointAndScreenName_data()
{
    QTest::addColumn<RecipeCategory>("category");
    QTest::addColumn<QString>("openPoint");
    QTest::newRow("all") << RecipeCategory::all() << "allRecipes";
    QTest::newRow("favourites") << RecipeCategory::favorite() << "favorites";
    QTest::newRow("new") << RecipeCategory::new_() << "recentlyAdded";
    QTest::newRow("uncategorised") << RecipeCategory::noCategory() << "uncategorized";
    // A category that is none of the four built-in ones has the open point "userCategory",
    // whatever its name.
    QTest::newRow("user") << StoreFixture::category(QStringLiteral("Soups")) << "userCategory";
}

void tst_RecipeListViewModel::openPointAndScreenName()
{
    QFETCH(RecipeCategory, category);
    QFETCH(QString, openPoint);
    auto model = listOf(category);
    QCOMPARE(model->recipeOpenPoint().rawValue(), openPoint);
    // The name is put in quotation marks: for "Soups" the screen is called Recipe List "Soups".
    QCOMPARE(model->screenName(), QStringLiteral("Recipe List \"") + category.name + u'"');
}

void tst_RecipeListViewModel::userActivityIsCurrentWhileTheListShows()
{
    const RecipeCategory soups = StoreFixture::category(QStringLiteral("Soups"));
    auto model = listOf(soups);
    const AppUserActivity &first = model->userActivity();
    // The addresses are compared: the model hands out one and the same activity, not a new one per
    // call. The reference is valid as long as the model lives.
    QCOMPARE(&model->userActivity(), &first);
    QCOMPARE(first.activityType, QStringLiteral("dev.tolmerin.Hearthwise.Category"));
    QCOMPARE(first.title, QStringLiteral("Soups"));
    // The id is the one thing the activity carries to find the category again; the title is for
    // display.
    QCOMPARE(first.userInfo, (QVariantMap{{"id", UuidText::toText(soups.id)}}));
    QVERIFY(first.isEligibleForHandoff && first.isEligibleForSearch && first.isEligibleForPrediction
        && first.isEligibleForPublicIndexing);

    model->setListShown(true);
    QCOMPARE(UserActivityCenter::shared().current(), std::optional(first));
    // Another list appearing takes over; the first one going then leaves it alone.
    auto other = listOf(RecipeCategory::all());
    other->setListShown(true);
    // When one list replaces another, the new one can appear before the old one goes. Hiding must
    // therefore clear the current activity only if it is the list's own, or the new list would
    // lose the activity it has just set.
    model->setListShown(false);
    QCOMPARE(UserActivityCenter::shared().current()->title, RecipeCategory::all().name);
    other->setListShown(false);
    QVERIFY(!UserActivityCenter::shared().current());
}

// The models need no window, but they do need an application object, whose event loop delivers the
// store's results while the QTRY macros wait.
QTEST_GUILESS_MAIN(tst_RecipeListViewModel)
#include "tst_RecipeListViewModel.moc"
