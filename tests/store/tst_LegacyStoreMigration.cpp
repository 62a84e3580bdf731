// Stores left in the older places of the app group; runs outside the test
// configuration, where the store lives in the app group.

#include "StoreWrites.h"

#include "Data/CoreData/LegacyStoreMigration.h"
#include "Foundation/AppGroup.h"

#include <QDir>

using namespace StoreFixture;
using namespace StoreWrites;
using Kind = LegacyStoreMigration::Outcome::Kind;
using Probe = LegacyStoreMigration::Probe;

namespace {

const QString support = QStringLiteral("/Library/Application Support/dev.tolmerin.Hearthwise");

// One of the two older places. The container opens this one when it is present, as the test of
// moves and removals confirms.
QString supportStore()
{
    return AppGroup::containerPath() + support + QStringLiteral("/Hearthwise.sqlite");
}

// The other older place, directly in the app group's directory. A store here is never the loaded
// one in these tests.
QString groupStore()
{
    return AppGroup::containerPath() + QStringLiteral("/Hearthwise.sqlite");
}

QString newStore()
{
    return PersistentContainer::newStorePath(QStringLiteral("Hearthwise"));
}

// A store file at `path` holding these recipes.
bool makeStore(const QString &path, const QStringList &recipeNames)
{
    // The container is local, so it is gone when the function returns and the test finds just the
    // files. An empty list of names still creates a store, one without recipes.
    PersistentContainer container(QStringLiteral("Hearthwise"), false);
    container.setStoreLocation(path);
    // setup() and write() return something that tests true on failure, hence the inverted checks.
    if (container.setup(QStringLiteral("tests"), false, false))
        return false;
    auto context = container.newBackgroundContext();
    QList<Recipe> recipes;
    for (const QString &name : recipeNames)
        recipes << recipe(name);
    return context && !context->write([&](SqliteDatabase &db) { return insert(db, {}, recipes); });
}

// Leaves 4096 bytes that do not start with the SQLite header: the file exists but cannot be read
// as a store, unlike a missing or an empty one.
bool makeJunk(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(4096, 'j')) == 4096;
}

} // namespace

class tst_LegacyStoreMigration : public QObject
{
    Q_OBJECT

private:
    // The container the main app builds while a legacy store exists.
    static std::unique_ptr<PersistentContainer> loadedContainer()
    {
        // No location is set, so the container chooses its own. That choice is part of what is
        // tested.
        auto container = std::make_unique<PersistentContainer>(QStringLiteral("Hearthwise"), false);
        if (container->setup(QStringLiteral("app"), false, false))
            return nullptr;
        return container;
    }

private slots:
    void init()
    {
        // Runs before each test and each data row. The stores sit at fixed paths, so one left
        // behind would change the next case.
        QDir(AppGroup::containerPath()).removeRecursively();
    }

    void theAppMovesALegacyStoreAndMirrorsTheNewOne()
    {
        QVERIFY(makeStore(supportStore(), {QStringLiteral("Old favourite")}));
        auto service = std::make_unique<CoreDataService>(AppTarget::app);
        service->isFirstLoad().setValue(false);
        // The spy is attached before setup starts, so that it also counts a container published
        // early, such as one on the old store.
        QSignalSpy loaded(service.get(), &CoreDataService::persistentContainerDidChange);
        service->setupNewPersistentContainer(true, false);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(loaded.count(), 1); // only the container on the new store is published
        QCOMPARE(service->persistentContainer()->storeLocation(), newStore());
        QVERIFY(service->persistentContainer()->isCloudKitMirroringEnabled());
        QVERIFY(!QFileInfo::exists(supportStore()));
        // The write-ahead log beside the database belongs to the old store too and must go with
        // it.
        QVERIFY(!QFileInfo::exists(supportStore() + QStringLiteral("-wal")));
        QCOMPARE(rows(*service, QStringLiteral("RecipeEntity")), 1);
        QCOMPARE(count(*service, QStringLiteral("SELECT count(*) FROM RecipeEntity WHERE name = 'Old favourite'")), 1);
    }

    void probesTellRecipesFromNoneFromUnreadable()
    {
        // A missing file counts as empty, not as failed, so an absent store never blocks a move.
        QCOMPARE(LegacyStoreMigration::storeHasRecipes(supportStore()), Probe::empty); // no file
        QVERIFY(makeStore(supportStore(), {}));
        QCOMPARE(LegacyStoreMigration::storeHasRecipes(supportStore()), Probe::empty);
        QVERIFY(makeStore(groupStore(), {QStringLiteral("One")}));
        QCOMPARE(LegacyStoreMigration::storeHasRecipes(groupStore()), Probe::hasRecipes);
        // A file that cannot be read must not pass for an empty one, because empty stores may be
        // deleted.
        QVERIFY(makeJunk(newStore()));
        QCOMPARE(LegacyStoreMigration::storeHasRecipes(newStore()), Probe::failed);
    }

    // Which stores a move copies and which it then removes: never one whose recipes
    // exist nowhere else, and never one that could not be read.
    void movesAndRemovesOnlyWhatIsSafe_data()
    {
        QTest::addColumn<QStringList>("supportRecipes"); // the loaded legacy store
        QTest::addColumn<QString>("groupStore");         // "", "recipes", "empty" or "junk"
        QTest::addColumn<QString>("newStore");           // "", "recipes" or "junk"
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("supportRemoved");
        QTest::addColumn<bool>("groupRemoved");
        const QStringList some{QStringLiteral("A"), QStringLiteral("B")};
        // No store is made in the group place here, so groupRemoved is false although no file will
        // be there; the check below allows for that.
        QTest::newRow("moved") << some << "" << "" << int(Kind::migrated) << true << false;
        // There are no recipes to copy, so nothing is migrated, yet the empty store is still
        // cleared away.
        QTest::newRow("an empty legacy store") << QStringList() << "" << "" << int(Kind::notNeeded) << true << false;
        // The loaded store is empty and goes, while the other one holds recipe G, which exists
        // nowhere else, and stays.
        QTest::newRow("loaded one empty, the other with recipes")
            << QStringList() << "recipes" << "" << int(Kind::notNeeded) << true << false;
        // The unreadable store does not stop the move of the loaded one, but it is kept, since
        // nobody can tell what is in it.
        QTest::newRow("the other cannot be read") << some << "junk" << "" << int(Kind::migrated) << true << false;
        QTest::newRow("the other is empty") << some << "empty" << "" << int(Kind::migrated) << true << true;
        // Recipes in the new store block the copy. A and B then exist only in the old store, so
        // that is kept as well.
        QTest::newRow("the new store already has other recipes")
            << some << "" << "recipes" << int(Kind::notNeeded) << false << false;
        QTest::newRow("the new store cannot be read") << some << "" << "junk" << int(Kind::notNeeded) << false << false;
    }

    void movesAndRemovesOnlyWhatIsSafe()
    {
        QFETCH(QStringList, supportRecipes);
        QFETCH(QString, groupStore);
        QFETCH(QString, newStore);
        QFETCH(int, outcome);
        QFETCH(bool, supportRemoved);
        QFETCH(bool, groupRemoved);
        QVERIFY(makeStore(supportStore(), supportRecipes));
        // The fetched columns hide the path functions of the same name, so the functions are
        // called with a leading "::".
        if (groupStore == QLatin1String("junk"))
            QVERIFY(makeJunk(::groupStore()));
        else if (!groupStore.isEmpty())
            QVERIFY(makeStore(::groupStore(), groupStore == QLatin1String("recipes") ? QStringList{QStringLiteral("G")}
                                                                                     : QStringList()));
        if (newStore == QLatin1String("junk"))
            QVERIFY(makeJunk(::newStore()));
        else if (!newStore.isEmpty())
            QVERIFY(makeStore(::newStore(), {QStringLiteral("Elsewhere")}));
        // The bytes are read before the container or the migration runs, so any later change to
        // the file shows. A missing file gives an empty array.
        const QByteArray newStoreBefore = [] {
            QFile file(::newStore());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();

        auto container = loadedContainer();
        QVERIFY(container);
        // This confirms that the older store was loaded; otherwise the outcomes below would say
        // nothing about a move.
        QCOMPARE(container->storeLocation(), supportStore());
        LegacyStoreMigration migration(*container);
        QCOMPARE(int(migration.migrateStoreIfNeeded().kind), outcome);
        // The container is let go before the files are deleted, so that the old store is no longer
        // open. deleteLegacyStores() therefore has to manage without it.
        container.reset();
        migration.deleteLegacyStores();

        QCOMPARE(!QFileInfo::exists(supportStore()), supportRemoved);
        // The file is expected to be absent either because it was removed or because this case
        // never made one.
        QCOMPARE(!QFileInfo::exists(::groupStore()), groupRemoved || groupStore.isEmpty());
        if (outcome == int(Kind::migrated)) {
            QCOMPARE(LegacyStoreMigration::storeHasRecipes(::newStore()), Probe::hasRecipes);
        } else if (!newStore.isEmpty()) {
            QFile file(::newStore());
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Only the junk file is compared byte for byte; for a readable new store the test
            // checks no more than that it can still be opened as a file.
            if (newStore == QLatin1String("junk"))
                QCOMPARE(file.readAll(), newStoreBefore); // never overwritten
        }
    }
};

QTEST_MAIN(tst_LegacyStoreMigration)
#include "tst_LegacyStoreMigration.moc"
