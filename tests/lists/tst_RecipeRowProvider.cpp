/*
 * Checks how RecipeRowProvider keeps its list in step with a store that is written to underneath
 * it. Each test builds a provider for a fetch request, commits a write through the shared service
 * and, where it follows a change, waits for the provider's answer: rowsChanged with the touched
 * rows and removed ids, or listReplaced after a whole read. Afterwards provider.list() must
 * already hold the result. init() gives each test a new store with two recipes, Soup as a
 * favourite and Cake not, and the expected counts build on those two.
 */
#include "../store/StoreFixture.h"

#include "Lists/RecipeRowProvider.h"

#include "Data/CoreData/SqliteDatabase.h"
#include "Data/CoreData/SqliteStatement.h"
#include "Data/CoreData/StoreValues.h"

#include <QSignalSpy>
#include <QTest>

using namespace StoreFixture;

// The provider reads the whole list once, then only the recipes the store's history
// names after each commit.
class tst_RecipeRowProvider : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstListHasEveryMatchingRecipeWithItsFields();
    void aChangeReadsOnlyTheTouchedRecipes_data();
    void aChangeReadsOnlyTheTouchedRecipes();
    void aRecipeLeavingTheQueryIsRemoved();
    void rowsBehindARemovedOneStillChange();
    void aLimitedQueryIsReadWhole();
    void aBurstOfChangesIsReadWhole();

private:
    // Commits one SQL statement as a write of its own; true means that it succeeded.
    bool run(const QString &sql, const std::vector<SqlValue> &values);
    QStringList names(const QList<RecipeRowViewModel> &rows) const;

    // Providers receive only the raw pointer. They are local to the tests, so they are gone before
    // the next init() replaces the service.
    std::unique_ptr<CoreDataService> m_service;
    // Kept so that ids and dates read back from the store can be compared with what was written.
    Recipe m_soup;
    Recipe m_cake;
};

void tst_RecipeRowProvider::init()
{
    m_service = loadedService();
    // A failed check here leaves init() early, and Qt Test then skips the test function instead of
    // running it without a service.
    QVERIFY(m_service);
    m_soup = recipe(QStringLiteral("Soup"), 1);
    // Only Soup gets a cooking time, which leaves Cake as the case without one.
    m_soup.cookingTime = 1200;
    m_soup.isFavorite = true;
    m_cake = recipe(QStringLiteral("Cake"), 2);
    QVERIFY(write(*m_service, [&](SqliteDatabase &db) { return insert(db, {}, {m_soup, m_cake}); }));
}

bool tst_RecipeRowProvider::run(const QString &sql, const std::vector<SqlValue> &values)
{
    // The callback's result is an error if there is one, the opposite sense of the bool that
    // write() yields here.
    return write(*m_service, [&](SqliteDatabase &db) {
        SqliteStatement statement = db.prepare(sql);
        statement.bindAll(values);
        return statement.run();
    });
}

QStringList tst_RecipeRowProvider::names(const QList<RecipeRowViewModel> &rows) const
{
    QStringList list;
    for (const RecipeRowViewModel &row : rows)
        list << row.name;
    return list;
}

void tst_RecipeRowProvider::firstListHasEveryMatchingRecipeWithItsFields()
{
    RecipeRowProvider provider(m_service.get(), RecipeCategory::all().nsFetchRequest());
    // The first list is there as soon as the constructor returns; no signal is awaited.
    QVERIFY(provider.hasList());
    QList<RecipeRowViewModel> rows = provider.list();
    // Sorting a copy by name makes Cake row 0 and Soup row 1, whatever order the provider gave.
    std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.name < b.name; });
    QCOMPARE(names(rows), (QStringList{QStringLiteral("Cake"), QStringLiteral("Soup")}));
    const RecipeRowViewModel &soup = rows.at(1);
    QCOMPARE(soup.id(), m_soup.id);
    QCOMPARE(soup.recipe.modified, m_soup.modified);
    QCOMPARE(soup.recipe.created, m_soup.created);
    QVERIFY(soup.isFavorite);
    QCOMPARE(soup.cookingTime, m_soup.cookingTimeText());
    // Needed next to the comparison above, which would also pass if both texts were missing.
    QVERIFY(soup.cookingTime.has_value());
    QVERIFY(!rows.at(0).cookingTime.has_value());

    RecipeRowProvider favorites(m_service.get(), RecipeCategory::favorite().nsFetchRequest());
    QCOMPARE(names(favorites.list()), QStringList{QStringLiteral("Soup")});
}

void tst_RecipeRowProvider::aChangeReadsOnlyTheTouchedRecipes_data()
{
    QTest::addColumn<QString>("sql");
    // changed holds the names as they read after the commit, so the renamed recipe is expected as
    // Torte. removed is how many ids must be reported as gone.
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<int>("removed");
    QTest::newRow("favourite") << "UPDATE RecipeEntity SET isFavorite = 1 WHERE name = 'Cake'"
                               << QStringList{QStringLiteral("Cake")} << 0;
    QTest::newRow("renamed") << "UPDATE RecipeEntity SET name = 'Torte' WHERE name = 'Cake'"
                             << QStringList{QStringLiteral("Torte")} << 0;
    QTest::newRow("deleted") << "DELETE FROM RecipeEntity WHERE name = 'Soup'" << QStringList{} << 1;
    // The recipe still exists in the store, but without a name it gets no row, so it counts as
    // removed just like a deleted one.
    QTest::newRow("nameless") << "UPDATE RecipeEntity SET name = NULL WHERE name = 'Soup'" << QStringList{} << 1;
}

void tst_RecipeRowProvider::aChangeReadsOnlyTheTouchedRecipes()
{
    QFETCH(QString, sql);
    QFETCH(QStringList, changed);
    QFETCH(int, removed);
    RecipeRowProvider provider(m_service.get(), RecipeCategory::all().nsFetchRequest());
    // Both spies must exist before the write, so that no signal goes uncounted.
    QSignalSpy replaced(&provider, &RecipeRowProvider::listReplaced);
    QSignalSpy patched(&provider, &RecipeRowProvider::rowsChanged);
    QVERIFY(run(sql, {}));
    // wait() counts only signals that arrive while it runs the event loop. The provider therefore
    // has to answer after run() has returned, not from within it.
    QVERIFY(patched.wait());
    // No replacement shows that the change was applied as a patch. The list then has 2 rows less
    // the removed ones, so 1 after a deletion and 2 after a rename.
    QCOMPARE(replaced.count(), 0);
    QCOMPARE(names(patched.first().at(0).value<QList<RecipeRowViewModel>>()), changed);
    QCOMPARE(patched.first().at(1).value<QList<QUuid>>().size(), removed);
    QCOMPARE(provider.list().size(), 2 - removed);
}

void tst_RecipeRowProvider::aRecipeLeavingTheQueryIsRemoved()
{
    RecipeRowProvider favorites(m_service.get(), RecipeCategory::favorite().nsFetchRequest());
    QSignalSpy patched(&favorites, &RecipeRowProvider::rowsChanged);
    // Soup stays in the store and merely stops matching the favourites request. The provider has
    // to report its id as removed all the same.
    QVERIFY(run(QStringLiteral("UPDATE RecipeEntity SET isFavorite = 0 WHERE name = 'Soup'"), {}));
    QVERIFY(patched.wait());
    QCOMPARE(patched.first().at(1).value<QList<QUuid>>(), QList<QUuid>{m_soup.id});
    QVERIFY(favorites.list().isEmpty());

    // And comes back when it matches again, with a new recipe in the same commit.
    const Recipe bread = recipe(QStringLiteral("Bread"));
    QVERIFY(write(*m_service, [&](SqliteDatabase &db) {
        // An error from the insert ends the callback before the update. Otherwise the update runs
        // in the same write and marks Bread, Cake and Soup alike, so Cake enters this list for the
        // first time.
        if (auto error = insert(db, {}, {bread}))
            return error;
        SqliteStatement statement = db.prepare(QStringLiteral("UPDATE RecipeEntity SET isFavorite = 1"));
        return statement.run();
    }));
    QVERIFY(patched.wait());
    // Sorted because only membership is checked here, not where the returning and new rows are
    // placed.
    QStringList now = names(favorites.list());
    now.sort();
    QCOMPARE(now, (QStringList{QStringLiteral("Bread"), QStringLiteral("Cake"), QStringLiteral("Soup")}));
}

void tst_RecipeRowProvider::rowsBehindARemovedOneStillChange()
{
    QVERIFY(write(*m_service, [&](SqliteDatabase &db) { return insert(db, {}, {recipe(QStringLiteral("Bread"))}); }));
    FetchRequest byName = RecipeCategory::all().nsFetchRequest();
    // A fixed order by name gives known positions: Bread 0, Cake 1, Soup 2. After Bread is
    // deleted, Cake is at 0 and Soup at 1, and a position remembered from before would point past
    // the end of the list for Soup.
    byName.sortDescriptors = {SortDescriptor{QStringLiteral("name"), true}};
    RecipeRowProvider provider(m_service.get(), byName);
    QCOMPARE(names(provider.list()), (QStringList{QStringLiteral("Bread"), QStringLiteral("Cake"), QStringLiteral("Soup")}));
    QSignalSpy patched(&provider, &RecipeRowProvider::rowsChanged);
    QVERIFY(run(QStringLiteral("DELETE FROM RecipeEntity WHERE name = 'Bread'"), {}));
    QVERIFY(patched.wait());
    QCOMPARE(names(provider.list()), (QStringList{QStringLiteral("Cake"), QStringLiteral("Soup")}));

    // The last row moved up by one: its change lands on it, not on its old place.
    QVERIFY(run(QStringLiteral("UPDATE RecipeEntity SET name = 'Stew' WHERE name = 'Soup'"), {}));
    QVERIFY(patched.wait());
    // The spy still holds the signal from the deletion, so the rename is the last entry, not the
    // first.
    QCOMPARE(names(patched.last().at(0).value<QList<RecipeRowViewModel>>()), QStringList{QStringLiteral("Stew")});
    QCOMPARE(names(provider.list()), (QStringList{QStringLiteral("Cake"), QStringLiteral("Stew")}));
    // The renamed row must still be the same recipe. Stew also sorts after Cake, so the rename
    // itself changes no position.
    QCOMPARE(provider.list().at(1).id(), m_soup.id);
}

void tst_RecipeRowProvider::aLimitedQueryIsReadWhole()
{
    // The ten newest: a new recipe pushes another one out, which only a whole read sees.
    QList<Recipe> recipes;
    // With days 10 to 19 these ten are all newer than Soup and Cake, so they fill the limited list
    // exactly.
    for (int day = 10; day < 20; ++day)
        recipes << recipe(QStringLiteral("R%1").arg(day), day);
    QVERIFY(write(*m_service, [&](SqliteDatabase &db) { return insert(db, {}, recipes); }));
    RecipeRowProvider newest(m_service.get(), RecipeCategory::new_().nsFetchRequest());
    QCOMPARE(newest.list().size(), 10);
    QSignalSpy replaced(&newest, &RecipeRowProvider::listReplaced);
    // The commit touches only the new recipe, yet R10, the oldest of the ten, has to leave. A
    // patch built from the touched recipes would not mention R10, so listReplaced is awaited here.
    QVERIFY(write(*m_service, [&](SqliteDatabase &db) { return insert(db, {}, {recipe(QStringLiteral("Newest"), 30)}); }));
    QVERIFY(replaced.wait());
    const QStringList list = names(newest.list());
    QCOMPARE(list.size(), 10);
    QVERIFY(list.contains(QStringLiteral("Newest")));
    QVERIFY(!list.contains(QStringLiteral("R10")));
}

void tst_RecipeRowProvider::aBurstOfChangesIsReadWhole()
{
    QList<Recipe> recipes;
    // The <= makes one recipe more than incrementalLimit, the smallest number beyond it.
    for (int i = 0; i <= RecipeRowProvider::incrementalLimit; ++i)
        recipes << recipe(QStringLiteral("Many %1").arg(i));
    // Built before the insert, so the new recipes reach it as a change and not as part of its
    // first list. They are written together in one write, so they arrive as a single burst.
    RecipeRowProvider provider(m_service.get(), RecipeCategory::all().nsFetchRequest());
    QSignalSpy replaced(&provider, &RecipeRowProvider::listReplaced);
    QVERIFY(write(*m_service, [&](SqliteDatabase &db) { return insert(db, {}, recipes); }));
    QVERIFY(replaced.wait());
    // The 2 are Soup and Cake from init(), which a whole read returns along with the new recipes.
    QCOMPARE(provider.list().size(), recipes.size() + 2);
}

// The core application behind this macro supplies the event loop that the wait() calls depend on.
QTEST_GUILESS_MAIN(tst_RecipeRowProvider)
#include "tst_RecipeRowProvider.moc"
