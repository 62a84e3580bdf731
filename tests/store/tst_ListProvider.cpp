/*
 * Providers are set up on a loaded store, and the tests wait for their listChanged signal to see
 * when a result is published and what it holds. Results come through the event loop, so each check
 * follows a wait, and a check that nothing is published waits a short fixed time instead. The
 * program has a second role: started with a special argument it commits one recipe to a given
 * store file and exits, which lets a test watch a commit from another process. Its main() chooses
 * between the two roles.
 */
#include "StoreFixture.h"

#include "Data/CoreData/CountProvider.h"
#include "Data/CoreData/ListProvider.h"
#include "Data/CoreData/SqliteStatement.h"
#include "Data/CoreData/StoreChangeNotice.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

using namespace StoreFixture;

namespace {

// Run as a child process: commit one recipe into the store file at `path`, as another
// program on the same device would.
int commitRecipe(const QString &path, const QString &name)
{
    // The exit code tells the parent how far the child got: 2 if the store could not be set up, 3
    // if the write failed, 0 once the recipe is committed.
    PersistentContainer container(QStringLiteral("Hearthwise"), true);
    container.setStoreLocation(path);
    // The child opens the store as the share extension while the parent runs as the app, so the
    // two differ in target as well as in process.
    if (container.setup(AppTarget(AppTarget::shareExtension).rawValue(), false, false))
        return 2;
    auto context = container.newBackgroundContext();
    const auto error = context->write([&](SqliteDatabase &db) { return insert(db, {}, {recipe(name)}); });
    return error ? 3 : 0;
}

// Sorting by name makes the expected order independent of the order of insertion.
FetchRequest everyRecipeByName()
{
    FetchRequest request;
    request.sortDescriptors = {Sort(Sort::Kind::name, true).sortDescriptor()};
    return request;
}

} // namespace

class tst_ListProvider : public QObject
{
    Q_OBJECT

private slots:
    void publishesAtOnceAndAfterEveryChange()
    {
        auto service = loadedService();
        QVERIFY(service);
        QVERIFY(write(*service, [&](SqliteDatabase &db) { return insert(db, {}, {recipe(QStringLiteral("B"))}); }));
        ListProvider<Recipe> provider(service.get(), everyRecipeByName());
        QSignalSpy published(&provider, &ListProviderBase::listChanged);
        QVERIFY(published.wait());
        QCOMPARE(names(provider.list()), QStringList{QStringLiteral("B")});

        QStringList received;
        // The handler is called during subscribe() with the list already fetched, so a late
        // subscriber need not wait for the next change.
        provider.subscribe(this, [&](const QList<Recipe> &list) { received = names(list); });
        QCOMPARE(received, QStringList{QStringLiteral("B")}); // the current list, at once

        QVERIFY(write(*service, [&](SqliteDatabase &db) { return insert(db, {}, {recipe(QStringLiteral("A"))}); }));
        QVERIFY(published.wait());
        // A was inserted after B but sorts before it, so the provider has applied its sort again
        // and not just appended the new recipe.
        QCOMPARE(received, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    }

    void waitsForTheStoreToLoad()
    {
        CoreDataService service(AppTarget::tests);
        ListProvider<RecipeCategory> provider(&service, {SortDescriptor{QStringLiteral("index"), true}}, std::nullopt);
        QSignalSpy published(&provider, &ListProviderBase::listChanged);
        // The wait lets the event loop run, so a provider that published before the store had
        // loaded would be caught.
        QTest::qWait(20);
        QCOMPARE(published.count(), 0);
        service.setupNewPersistentContainer(false, true);
        QVERIFY(published.wait());
        // An empty store still publishes once: an empty list is a result, unlike no list at all.
        QVERIFY(provider.list().isEmpty());
    }

    void fetchesAgainWhenTheQueryChanges()
    {
        auto service = loadedService();
        QVERIFY(service);
        Recipe salad = recipe(QStringLiteral("Salad"));
        salad.isFavorite = true;
        QVERIFY(write(*service, [&](SqliteDatabase &db) {
            return insert(db, {}, {salad, recipe(QStringLiteral("Cake")), recipe(QStringLiteral("Bread"))});
        }));
        // Starts empty, as the search screen's providers do.
        ListProvider<Recipe> provider(service.get(), {}, QueryPredicate::constant(false));
        QSignalSpy published(&provider, &ListProviderBase::listChanged);
        QVERIFY(published.wait());
        QVERIFY(provider.list().isEmpty());

        provider.setPredicate(QueryPredicate::comparison(QStringLiteral("isFavorite"), QueryPredicate::Operator::equal, true));
        QVERIFY(published.wait());
        QCOMPARE(names(provider.list()), QStringList{QStringLiteral("Salad")});

        // Three changes follow without a return to the event loop. Together they ask for names in
        // descending order, at most two: of Salad, Cake and Bread the first two remain.
        provider.setPredicate(std::nullopt);
        provider.setSortDescriptors({Sort(Sort::Kind::name, false).sortDescriptor()});
        provider.setLimit(2);
        // Only the latest of several quick changes is published.
        QVERIFY(QTest::qWaitFor([&] { return provider.list().size() == 2; }));
        QCOMPARE(names(provider.list()), (QStringList{QStringLiteral("Salad"), QStringLiteral("Cake")}));
        // The further wait gives an outdated fetch time to arrive; it must not replace the latest
        // list.
        QTest::qWait(20);
        QCOMPARE(names(provider.list()), (QStringList{QStringLiteral("Salad"), QStringLiteral("Cake")}));
    }

    void categoriesComeInTheirStoredOrder()
    {
        auto service = loadedService();
        QVERIFY(service);
        QVERIFY(write(*service, [&](SqliteDatabase &db) {
            return insert(db, {category(QStringLiteral("Soups")), category(QStringLiteral("Cakes"))}, {});
        }));
        // Soups and Cakes are stored in that order, so sorting by descending index has to bring
        // Cakes first. An unsorted read could pass by chance with ascending order.
        ListProvider<RecipeCategory> provider(service.get(), {SortDescriptor{QStringLiteral("index"), false}}, std::nullopt);
        QSignalSpy published(&provider, &ListProviderBase::listChanged);
        QVERIFY(published.wait());
        QCOMPARE(provider.list().size(), 2);
        QCOMPARE(provider.list()[0].name, QStringLiteral("Cakes"));
    }

    void aFailingFetchPublishesNothing()
    {
        auto service = loadedService();
        QVERIFY(service);
        // A condition on ingredient text does not fit categories, so the fetch fails.
        ListProvider<RecipeCategory> provider(service.get(), {},
            QueryPredicate::IngredientTextContains{QStringLiteral("salt")});
        QSignalSpy published(&provider, &ListProviderBase::listChanged);
        QVERIFY(!published.wait(200));
        // hasList() separates a fetch that never succeeded from one that found nothing; list()
        // would be empty in both cases.
        QVERIFY(!provider.hasList());
    }

    void aTouchWithoutACommitPublishesNothing()
    {
        auto service = loadedService(AppTarget::tests, false, QStringLiteral("Touched"));
        QVERIFY(service);
        ListProvider<Recipe> provider(service.get(), everyRecipeByName());
        QSignalSpy published(&provider, &ListProviderBase::listChanged);
        QVERIFY(published.wait());
        // The touch announces a change although nothing was committed, so the provider has to
        // notice that the store is still the same.
        StoreChangeNotice::touch(service->persistentContainer()->storeLocation());
        QVERIFY(!published.wait(200));
    }

    void aCountFollowsCommitsWithoutReadingTheRecords()
    {
        auto service = loadedService();
        QVERIFY(service);
        QList<Recipe> many;
        for (int i = 0; i < 2000; ++i)
            many << recipe(QStringLiteral("Recipe %1").arg(i));
        QVERIFY(write(*service, [&](SqliteDatabase &db) { return insert(db, {}, many); }));
        // The count request names its entity itself, whereas the recipe list further down works
        // with an empty request.
        FetchRequest everyRecipe;
        everyRecipe.entityName = QStringLiteral("RecipeEntity");
        CountProvider count(service.get(), everyRecipe);
        QSignalSpy counted(&count, &ListProviderBase::listChanged);
        QVERIFY(counted.wait());
        QCOMPARE(count.count(), std::optional<qint64>(2000));
        std::optional<qint64> received;
        count.subscribe(this, [&](qint64 number) { received = number; });
        QCOMPARE(received, std::optional<qint64>(2000)); // the current number, at once

        // The counter is shared by the statements of the whole process, so only the difference
        // between two readings is of use. It also includes rows stepped by the insert itself.
        const qint64 before = SqliteStatement::rowsStepped();
        QVERIFY(write(*service, [&](SqliteDatabase &db) { return insert(db, {}, {recipe(QStringLiteral("One more"))}); }));
        QVERIFY(counted.wait());
        QCOMPARE(received, std::optional<qint64>(2001));
        // A commit costs the count's few rows, not one per stored recipe...
        const qint64 countRows = SqliteStatement::rowsStepped() - before;
        // The limit leaves room for those extra rows, yet lies far below the 2001 that reading
        // each recipe would cost.
        QVERIFY2(countRows < 50, qPrintable(QString::number(countRows)));

        // ...where a list of every recipe reads each of them again.
        ListProvider<Recipe> list(service.get(), FetchRequest{});
        QSignalSpy listed(&list, &ListProviderBase::listChanged);
        QVERIFY(listed.wait());
        const qint64 listBefore = SqliteStatement::rowsStepped();
        QVERIFY(write(*service, [&](SqliteDatabase &db) { return insert(db, {}, {recipe(QStringLiteral("Last"))}); }));
        QVERIFY(listed.wait());
        // By now 2002 recipes are stored, and the refreshed list steps through each of them, hence
        // more than 2000.
        QVERIFY(SqliteStatement::rowsStepped() - listBefore > 2000);
    }

    void publishesWhatAnotherProcessCommits()
    {
        auto service = loadedService(AppTarget::app, false, QStringLiteral("Shared"));
        QVERIFY(service);
        ListProvider<Recipe> provider(service.get(), everyRecipeByName());
        QSignalSpy published(&provider, &ListProviderBase::listChanged);
        QVERIFY(published.wait());
        QVERIFY(provider.list().isEmpty());

        QProcess child;
        // The test starts its own executable again; the flag sends the child into commitRecipe()
        // instead of the tests.
        child.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--commit-recipe"), service->persistentContainer()->storeLocation(), QStringLiteral("From afar")});
        // Waiting for the child does not run this process's event loop in the normal way, so the
        // new list is awaited separately below.
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(QTest::qWaitFor([&] { return provider.list().size() == 1; }, 5000));
        QCOMPARE(provider.list()[0].name, QStringLiteral("From afar"));
    }
};

// A hand-written main replaces the QTEST macro because the child role must be settled before the
// test runner sees the arguments, which would reject the unknown flag.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // Four arguments are the program path, the flag, the store path and the recipe name; any other
    // call runs the tests.
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--commit-recipe"))
        return commitRecipe(arguments[2], arguments[3]);
    tst_ListProvider test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ListProvider.moc"
