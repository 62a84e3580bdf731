/*
 * Checks where a store file is placed, how it loads and when a load must be refused, using real
 * SQLite files on disk. Files are built by opening and closing a PersistentContainer or a bare
 * SqliteDatabase, then damaged, made read-only or given another version, and loaded again through
 * a CoreDataService whose signals tell success from failure. The reason for a refusal is looked
 * for in the day's log, which is polled because the entry may follow the signal. The binary has a
 * second role: started with --load-test-store, it loads one store, prints its path and exits, so a
 * test can see what remains after the process. The test stores directory is shared, so the stores
 * built in it have names of their own.
 */
#include "Data/CoreData/AppTarget.h"
#include "Data/CoreData/CloudKit.h"
#include "Data/CoreData/CoreDataService.h"
#include "Data/CoreData/PersistentContainer.h"
#include "Data/CoreData/SqliteDatabase.h"
#include "Data/CoreData/StoreSchema.h"

#include "StoreFixture.h"

#include "Foundation/AppGroup.h"
#include "Logging/FileManager.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>

namespace {

// Relative to the app group's container. It is spelled out here instead of being taken from
// PersistentContainer, so that a moved store directory fails the comparisons.
const QString support = QStringLiteral("/Library/Application Support/dev.tolmerin.Hearthwise");

// Run as a child process: load a store in the test configuration and print where it was.
int loadTestStore()
{
    PersistentContainer container(QStringLiteral("Hearthwise"), true);
    // setup() hands back an error, so a true result means failure. The parent compares the exit
    // code with 0, and 2 makes the test fail there.
    if (container.setup(QStringLiteral("tests"), false, false))
        return 2;
    QFile out;
    // The path is written without a line end, because the parent takes the whole output as the
    // file's path.
    out.open(stdout, QIODevice::WriteOnly);
    out.write(container.storeLocation().toUtf8());
    return 0;
}

// Reads the file anew on each call, so a test can poll it. A file that does not exist yet reads as
// an empty log, and the wait simply goes on.
QString todaysLog()
{
    QFile file(FileManager::logsDirectory() + QLatin1Char('/') + QDate::currentDate().toString(Qt::ISODate)
        + QStringLiteral(".log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Qt Test runs the argument-less private slots in the order they are declared and takes rows from
// the _data ones. pageSizeOf and damage stand among the slots but take a parameter, so they are
// not run as tests.
class tst_PersistentContainer : public QObject
{
    Q_OBJECT

private:
    QString group() const { return AppGroup::containerPath(); }

    // A test store with a table of many pages after the schema, closed again.
    static QString storeWithRows(const QString &name)
    {
        const QString path = QDir(PersistentContainer::testStoresDirectory()).filePath(name + QStringLiteral(".sqlite"));
        {
            // The inner block ends the container's life before the log file is looked at below;
            // while it is open, the write-ahead log may still hold the rows.
            PersistentContainer container(name, true);
            if (container.setup(QStringLiteral("tests"), false, false))
                return {};
            SqliteDatabase &db = container.viewContext()->database();
            // Each row holds 300 characters, i padded with zeros, so 4000 rows make about 1.2 MB,
            // or more than 73 pages of 16 KB. The table is made after the schema, which puts the
            // middle of the file inside these rows and not in the schema.
            if (db.exec(QStringLiteral("CREATE TABLE Filler(text TEXT)"))
                || db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000) "
                                          "INSERT INTO Filler SELECT printf('%0300d', i) FROM n")))
                return {};
        }
        // The last connection's close moved the write-ahead log into the file.
        return QFileInfo::exists(path + QStringLiteral("-wal")) && QFileInfo(path + QStringLiteral("-wal")).size() > 0
            ? QString() : path;
    }

    // Loads the store `name` through a service and expects the load to fail with `cause` in
    // today's log. A failed check returns from this helper only, so a caller that goes on
    // afterwards runs with the test already marked as failed.
    static void expectFailedLoad(const QString &name, const QString &cause)
    {
        CoreDataService service(AppTarget::tests);
        // Both spies are connected before the set-up starts, so neither signal can be missed.
        QSignalSpy failed(&service, &CoreDataService::persistentContainerDidFail);
        QSignalSpy loaded(&service, &CoreDataService::persistentContainerDidChange);
        service.setupNewPersistentContainer(false, false, name);
        // wait() sees only signals that arrive while it runs, so the failure has to come through
        // the event loop and not from inside the set-up call.
        QVERIFY(failed.wait(20000));
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(service.loadState(), CoreDataService::LoadState::failed);
        QCOMPARE(service.readContext(), nullptr);
        QVERIFY(QTest::qWaitFor([&] { return todaysLog().contains(cause); }));
    }

private slots:
    void placesStoresInTheAppGroup()
    {
        QCOMPARE(CloudKit::environment(), CloudKit::Environment::production);
        QCOMPARE(CloudKit::containerIdentifier(), QStringLiteral("iCloud.dev.tolmerin.Hearthwise"));
        QCOMPARE(CloudKit::environmentFromRawValue(3), std::nullopt);
        QCOMPARE(PersistentContainer::storesDirectoryPath(), group() + support + QStringLiteral("/Stores"));
        QCOMPARE(PersistentContainer::newStorePath(QStringLiteral("Hearthwise")),
            group() + support + QStringLiteral("/Stores/Private/Hearthwise.sqlite"));
        // The order counts: the support directory comes before the group's root, and a store found
        // in the first one wins.
        QCOMPARE(PersistentContainer::legacyStoreDirectories(), (QStringList{group() + support, group()}));

        // This expects no old store file to be present. The next test creates such files and
        // removes them again for the same reason.
        PersistentContainer container(QStringLiteral("Hearthwise"), false);
        QCOMPARE(container.defaultDirectoryPath(), group() + support + QStringLiteral("/Stores/Private"));
        QCOMPARE(container.storeLocation(), PersistentContainer::newStorePath(QStringLiteral("Hearthwise")));
        QVERIFY(!container.hasLegacyStores());
    }

    void prefersTheFirstLegacyStore()
    {
        // An empty file in each old directory is enough, since the container is only asked for its
        // paths and is never set up.
        for (const QString &directory : PersistentContainer::legacyStoreDirectories()) {
            QVERIFY(QDir().mkpath(directory));
            QFile file(directory + QStringLiteral("/Hearthwise.sqlite"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        PersistentContainer container(QStringLiteral("Hearthwise"), false);
        QCOMPARE(container.defaultDirectoryPath(), group() + support);
        QVERIFY(container.hasLegacyStores());
        // The test configuration must ignore the old files even while they exist, or a test run
        // could open a user's store.
        PersistentContainer testing(QStringLiteral("Hearthwise"), true);
        QVERIFY(!testing.hasLegacyStores());
        QCOMPARE(testing.defaultDirectoryPath(), PersistentContainer::testStoresDirectory());
        // With these files left behind, later containers of this name outside the test
        // configuration would resolve to the old directory, and the next test would not find its
        // store at the new path.
        for (const QString &directory : PersistentContainer::legacyStoreDirectories())
            QVERIFY(QFile::remove(directory + QStringLiteral("/Hearthwise.sqlite")));
    }

    void loadsAndNamesItsContexts()
    {
        PersistentContainer container(QStringLiteral("Hearthwise"), false);
        QVERIFY(!container.setup(AppTarget(AppTarget::widgetExtension).rawValue(), true, false));
        QVERIFY(QFile::exists(PersistentContainer::newStorePath(QStringLiteral("Hearthwise"))));
        QVERIFY(container.isHistoryTrackingEnabled());
        QVERIFY(container.areRemoteChangeNotificationsEnabled());
        QVERIFY(!container.isCloudKitMirroringEnabled());
        // Names are the target's raw value plus a suffix: "widgetExtension" and "_view_context"
        // here. The raw value alone is the transaction author, which tells the programs' writes
        // apart.
        QCOMPARE(container.viewContext()->name(), QStringLiteral("widgetExtension_view_context"));
        QCOMPARE(container.viewContext()->transactionAuthor(), QStringLiteral("widgetExtension"));
        const auto background = container.newBackgroundContext();
        QCOMPARE(background->name(), QStringLiteral("widgetExtension_background_context"));
        QCOMPARE(background->transactionAuthor(), QStringLiteral("widgetExtension"));
        QVERIFY(QTest::qWaitFor([] {
            return todaysLog().contains(QStringLiteral("Persistent store loaded at url: ")
                + PersistentContainer::newStorePath(QStringLiteral("Hearthwise")));
        }));
    }

    void refusesAStoreFromANewerVersion()
    {
        const QString path = QDir(PersistentContainer::testStoresDirectory()).filePath(QStringLiteral("Future.sqlite"));
        QVERIFY(QDir().mkpath(PersistentContainer::testStoresDirectory()));
        {
            // The connection is closed at the end of this block, before the service opens the
            // file. The file gets a version number and no tables.
            SqliteDatabase db;
            QVERIFY(!db.open(path));
            QVERIFY(!db.exec(QStringLiteral("PRAGMA user_version = 99")));
        }
        CoreDataService service(AppTarget::tests);
        QSignalSpy failed(&service, &CoreDataService::persistentContainerDidFail);
        QSignalSpy loaded(&service, &CoreDataService::persistentContainerDidChange);
        service.setupNewPersistentContainer(false, false, QStringLiteral("Future"));
        QVERIFY(failed.wait());
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(service.readContext(), nullptr);
        // Without a loaded store the count is 0 and not an error, so callers need no check of
        // their own.
        QCOMPARE(service.numberOfAllRecipes(), 0);
        SqliteDatabase db;
        QVERIFY(!db.open(path));
        // A refused load must leave the file as it was: the version is still 99, neither lowered
        // nor overwritten by a migration.
        QCOMPARE(db.userVersion(), std::optional<qint64>(99));
        QVERIFY(QTest::qWaitFor([] { return todaysLog().contains(QStringLiteral("Unresolved error ")); }));
    }

    // The page size the file at `path` was made with; absent when it cannot be read.
    static std::optional<qint64> pageSizeOf(const QString &path)
    {
        SqliteDatabase db;
        // Read-only, so that measuring does not create the file. The page size test relies on this
        // for a store that is not there yet, where the result must count as 0.
        if (db.open(path, SqliteDatabase::Mode::ReadOnly))
            return std::nullopt;
        SqliteStatement statement = db.prepare(QStringLiteral("PRAGMA page_size"));
        if (statement.step() != SqliteStatement::Step::Row)
            return std::nullopt;
        return statement.int64(0);
    }

    // Random pages written into the middle of a store file; false when it could not be done.
    static bool damage(const QString &path)
    {
        // An unreadable file gives 0 here and is turned away below, before the size is used as a
        // divisor.
        const qint64 pageSize = pageSizeOf(path).value_or(0);
        QFile file(path);
        if (pageSize <= 0 || !file.open(QIODevice::ReadWrite))
            return false;
        // Whole pages, rounded down. A file of 1,310,720 bytes with 16,384-byte pages has 80
        // pages, so the middle is 40 and pages 40 to 43, counted from 0, are overwritten from
        // offset 655,360 on.
        const qint64 middle = file.size() / pageSize / 2;
        // The smallest middle let through is 5, which means at least 10 pages: the four damaged
        // ones, 5 to 8, lie inside the file, and the header page at its start stays readable.
        if (middle <= 4)
            return false;
        // The fixed seed gives the same damage on every run.
        QRandomGenerator random(7);
        for (qint64 page = middle; page < middle + 4; ++page) {
            QByteArray noise(pageSize, Qt::Uninitialized);
            for (char &byte : noise)
                byte = char(random.bounded(256));
            if (!file.seek(page * pageSize) || file.write(noise) != pageSize)
                return false;
        }
        return true;
    }

    // The check runs at the set-up or, in the app, ahead of it while the screens start;
    // either way a damaged file never loads, and a check made ahead vouches only for
    // the file it read.
    void refusesAStoreWithDamagedPages_data()
    {
        QTest::addColumn<QString>("checkedAhead"); // the store checked before the set-up, if any
        QTest::addColumn<QString>("loaded");
        QTest::newRow("checked at the set-up") << QString() << QStringLiteral("Damaged");
        QTest::newRow("checked ahead") << QStringLiteral("DamagedAhead") << QStringLiteral("DamagedAhead");
        QTest::newRow("another file checked ahead") << QStringLiteral("SoundAhead") << QStringLiteral("DamagedBeside");
    }

    void refusesAStoreWithDamagedPages()
    {
        QFETCH(QString, checkedAhead);
        QFETCH(QString, loaded);
        // When building the store fails, the path is empty, the file cannot be opened and damage()
        // returns false, so this one check covers both steps.
        QVERIFY(damage(storeWithRows(loaded)));
        // Only a different store has to be built here. When both names are equal, the file checked
        // ahead is the damaged one itself.
        if (checkedAhead != loaded && !checkedAhead.isEmpty())
            QVERIFY(!storeWithRows(checkedAhead).isEmpty());

        // The log is shared by all rows and earlier runs of the day, so only a rise in the count
        // shows that this load was checked.
        const qsizetype logged = todaysLog().count(QStringLiteral("quick_check"));
        CoreDataService service(AppTarget::tests);
        QSignalSpy failed(&service, &CoreDataService::persistentContainerDidFail);
        QSignalSpy changed(&service, &CoreDataService::persistentContainerDidChange);
        if (!checkedAhead.isEmpty())
            service.checkStoreAhead(checkedAhead);
        // Nothing waits for the check made ahead, so the set-up has to give the right answer
        // whether or not that check has ended.
        service.setupNewPersistentContainer(false, false, loaded);
        QVERIFY(failed.wait(20000));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(service.loadState(), CoreDataService::LoadState::failed);
        QCOMPARE(service.readContext(), nullptr);
        QVERIFY(QTest::qWaitFor([&] { return todaysLog().count(QStringLiteral("quick_check")) > logged; }));
    }

    void aSoundStoreCheckedAheadLoads()
    {
        QVERIFY(!storeWithRows(QStringLiteral("Sound")).isEmpty());
        CoreDataService service(AppTarget::tests);
        QSignalSpy changed(&service, &CoreDataService::persistentContainerDidChange);
        service.checkStoreAhead(QStringLiteral("Sound"));
        service.setupNewPersistentContainer(false, false, QStringLiteral("Sound"));
        QVERIFY(changed.wait(20000));
        QCOMPARE(service.loadState(), CoreDataService::LoadState::loaded);
        // Declared after the service, so the statement is gone before the service and its
        // connection are.
        SqliteStatement rows = service.readContext()->database().prepare(QStringLiteral("SELECT count(*) FROM Filler"));
        QCOMPARE(rows.step(), SqliteStatement::Step::Row);
        // The count shows that the loaded file is the one built above and not a new, empty store.
        QCOMPARE(rows.int64(0), qint64(4000));
    }

    // A store file made now has 16 KB pages; one made with SQLite's default 4 KB pages
    // keeps them, and the app still loads it, saves into it and reads it back, as does
    // a program that only reads the file.
    void newStoresHaveLargePagesAndOldOnesKeepTheirs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("madeWith"); // the page size of a file made before the store opens it; 0: none
        QTest::addColumn<qint64>("pageSize");
        QTest::newRow("new store") << QStringLiteral("PagesNew") << 0 << qint64(16384);
        QTest::newRow("store made with 4 KB pages") << QStringLiteral("PagesOld") << 4096 << qint64(4096);
    }

    void newStoresHaveLargePagesAndOldOnesKeepTheirs()
    {
        QFETCH(QString, name);
        QFETCH(int, madeWith);
        QFETCH(qint64, pageSize);
        const QString path = QDir(PersistentContainer::testStoresDirectory()).filePath(name + QStringLiteral(".sqlite"));
        if (madeWith) {
            QVERIFY(QDir().mkpath(PersistentContainer::testStoresDirectory()));
            SqliteDatabase db;
            // SQLite settles the page size when the file is first written, so it has to be given
            // at the opening, before the migration creates tables.
            QVERIFY(!db.open(path, SqliteDatabase::Mode::ReadWriteCreate, madeWith));
            QVERIFY(!StoreSchema::migrate(db));
        }
        // For the new store the file must not exist yet: the absent page size becomes 0.
        QCOMPARE(pageSizeOf(path).value_or(0), madeWith ? qint64(madeWith) : 0);

        // 204,800 bytes, larger than one page of either size: 12.5 pages of 16 KB or 50 of 4 KB.
        const QByteArray picture(200 * 1024, 'p');
        Recipe recipe = StoreFixture::recipe(QStringLiteral("Pumpkin soup"));
        recipe.thumbnailData = picture;
        {
            // The writing service is gone at the end of the block, so the readers below open the
            // file afresh.
            auto service = StoreFixture::loadedService(AppTarget::tests, false, name);
            QVERIFY(service);
            QVERIFY(StoreFixture::write(*service, [&](SqliteDatabase &db) {
                return StoreFixture::insert(db, {StoreFixture::category(QStringLiteral("Soups"))}, {recipe});
            }));
        }
        QCOMPARE(pageSizeOf(path), std::optional<qint64>(pageSize));

        for (const AppTarget target : {AppTarget(AppTarget::tests), AppTarget(AppTarget::widgetExtension)}) {
            auto reader = StoreFixture::loadedService(target, false, name);
            QVERIFY2(reader, qPrintable(target.rawValue()));
            const auto read = StoreFixture::await<std::optional<Recipe>>([&](auto done) {
                reader->loadRecipe(recipe.id, RecipeLoadStrategy::full, done);
            });
            // Two optionals: the one await returns and the one the load hands to `done`. Both must
            // be set before the recipe is read.
            QVERIFY(read && *read);
            QCOMPARE((*read)->name, QStringLiteral("Pumpkin soup"));
            QCOMPARE(reader->loadThumbnail(**read), std::optional<QByteArray>(picture));
        }
        QCOMPARE(pageSizeOf(path), std::optional<qint64>(pageSize));
    }

    void refusesAStoreThatCannotBeWritten()
    {
        const QString path = storeWithRows(QStringLiteral("Unwritable"));
        // The superuser writes through file modes; a read-only bind mount of the file
        // stops it as the mode stops anyone else.
        const QByteArray where = QFile::encodeName(path);
        // Two calls are needed, since Linux ignores the read-only flag when a bind mount is first
        // made and applies it only on a remount.
        const bool mounted = ::geteuid() == 0 && ::mount(where.constData(), where.constData(), nullptr, MS_BIND, nullptr) == 0
            && ::mount(nullptr, where.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        // File modes do not stop the superuser, so without the mount the store would load and the
        // test would prove nothing.
        if (::geteuid() == 0 && !mounted)
            QSKIP("cannot make the file read-only for the superuser here");
        if (!mounted)
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        // Runs however the test ends. The mount goes first, because the file's mode cannot be
        // changed through a read-only mount.
        const auto restore = qScopeGuard([&] {
            if (mounted)
                ::umount2(where.constData(), MNT_DETACH);
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        });
        expectFailedLoad(QStringLiteral("Unwritable"), QStringLiteral("the store file cannot be written"));
    }

    void onlyTheAppMirrors_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("mirrors");
        for (const AppTarget target : AppTarget::allCases())
            QTest::newRow(target.rawValue().toUtf8().constData()) << target.rawValue() << (target == AppTarget::app);
    }

    void onlyTheAppMirrors()
    {
        QFETCH(QString, target);
        QFETCH(bool, mirrors);
        const auto parsed = AppTarget::fromRawValue(target);
        QVERIFY(parsed);
        CoreDataService service(*parsed);
        QSignalSpy loaded(&service, &CoreDataService::persistentContainerDidChange);
        int posted = 0;
        QObject receiver;
        CoreDataService::Events::persistentContainerDidChange().publisher().subscribe(&receiver, [&] { ++posted; });
        // Every target asks for the same thing with both flags true, so a difference in mirroring
        // comes from the target alone.
        service.setupNewPersistentContainer(true, true);
        QVERIFY(loaded.wait());
        QCOMPARE(posted, 1);
        QCOMPARE(CoreDataService::Events::persistentContainerDidChange().rawValue(),
            QStringLiteral("CoreDataService.persistentContainerDidChange"));
        QCOMPARE(service.withCloud(), std::optional<bool>(mirrors));
        QCOMPARE(service.persistentContainer()->isCloudKitMirroringEnabled(), mirrors);
        QCOMPARE(service.persistentContainer()->targetIdentifier(), std::optional<QString>(target));
        // Raw values are matched with their case: the upper-case spelling is no target.
        QCOMPARE(AppTarget::fromRawValue(target.toUpper()), std::nullopt);
    }

    void theTestConfigurationLeavesNothingBehind()
    {
        const QStringList before = QDir(group()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        QProcess child;
        // A process of its own is needed, because what a test store leaves behind can only be
        // judged after the program that made it has ended.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--load-test-store")});
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitCode(), 0);
        const QString location = QString::fromUtf8(child.readAllStandardOutput());
        QVERIFY(location.contains(QLatin1String("/TestStores/Hearthwise.sqlite")));
        QVERIFY(!location.startsWith(group()));
        // Both the file and its directory must be gone, although the child printed this path while
        // its store was open.
        QVERIFY(!QFile::exists(location));
        QVERIFY(!QDir(QFileInfo(location).absolutePath()).exists());
        // The child's logs aside, the app group is as it was.
        QStringList after = QDir(group()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        QCOMPARE(after, before);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Handled before Qt Test sees the arguments, as it would reject the unknown option. value(1)
    // is an empty string when no argument is given.
    if (application.arguments().value(1) == QLatin1String("--load-test-store"))
        return loadTestStore();
    tst_PersistentContainer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PersistentContainer.moc"
