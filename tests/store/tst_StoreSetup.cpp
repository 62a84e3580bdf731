/*
 * Loads store files on disk through CoreDataService and checks what happens after the load:
 * publishing alone, or also the repair of categories and the start of the search index.
 * prepareStoreWithABareCategory writes a store and keeps its name in m_name; setUp then opens that
 * same name with the target, first-load flag and mirror of the case, so the first must run before
 * the second. The tests tell a repaired store from an untouched one by reading the category's
 * colour with SQL. FakeMirror stands in for the cloud, so sync states change when a test says so.
 */
#include "StoreWrites.h"

#include "Data/CoreData/StoreChangeNotice.h"
#include "Data/Spotlight/SpotlightIndexer.h"

#include <QDir>
#include <QPointer>

using namespace StoreFixture;
using namespace StoreWrites;
using State = CoreDataService::CloudSyncState;
using SyncState = SyncStateMonitor::SyncState;

// The summary test keeps a QList of this type in a data column, and QFETCH needs a metatype to
// read it back.
Q_DECLARE_METATYPE(SyncStateMonitor::SyncState)

namespace {

// A mirror whose three states the test sets.
class FakeMirror : public CloudMirror
{
public:
    class Monitor : public SyncStateMonitor
    {
    public:
        SyncState setupState() const override { return setup; }
        SyncState importState() const override { return import; }
        SyncState exportState() const override { return export_; }
        // With an account present, the summary depends on the three states alone;
        // theDefaultMirrorHasNoAccount covers the other case.
        bool isAccountAvailable() const override { return true; }
        // Changes all three states before the one signal, so a listener that reads them on
        // stateChanged sees the new set and not a mix of old and new.
        void set(SyncState::Kind setupKind, SyncState::Kind importKind, SyncState::Kind exportKind)
        {
            setup.kind = setupKind;
            import.kind = importKind;
            export_.kind = exportKind;
            emit stateChanged();
        }

        // The underscore is needed because export is a C++ keyword.
        SyncState setup, import, export_;
    };

    // Mirrors nothing; it keeps the path so that a test can compare it with the store's location.
    void startMirroring(const QString &path) override { mirroredPath = path; }
    void stopMirroring() override { mirroredPath.clear(); }
    SyncStateMonitor &syncStateMonitor() override { return monitor; }

    Monitor monitor;
    QString mirroredPath;
};

SyncState state(SyncState::Kind kind)
{
    SyncState s;
    s.kind = kind;
    return s;
}

} // namespace

class tst_StoreSetup : public QObject
{
    Q_OBJECT

private:
    // Qt Test runs all test functions on one object, so the counter goes on from test to test and
    // each prepared store gets a name of its own: Setup1, Setup2 and so on.
    int m_store = 0;
    QString m_name;

    // A store file with one category as the recipe writer leaves it: no colour, no picture.
    void prepareStoreWithABareCategory()
    {
        m_name = QStringLiteral("Setup%1").arg(++m_store);
        auto service = loadedService(AppTarget::tests, false, m_name);
        QVERIFY(service);
        Recipe r = recipe(QStringLiteral("Filed"));
        r.categoryList = {category(QStringLiteral("Bare"))};
        QCOMPARE(save(*service, r), Outcome::saved);
    }

    // The query gives 0 as long as the category has no colour, so any other value shows that the
    // repair has written one.
    static bool bareCategoryWasRepaired(CoreDataService &service)
    {
        return count(service, QStringLiteral("SELECT colorHex FROM CategoryEntity WHERE name = 'Bare'")) != 0;
    }

    // Opens the store named by m_name and returns the service once it has published its container.
    // Gives null if no signal comes within five seconds or if more than one has come, so callers
    // must check the result before using it.
    std::unique_ptr<CoreDataService> setUp(AppTarget target, bool firstLoad, bool withCloud,
        std::shared_ptr<CloudMirror> mirror = nullptr)
    {
        auto service = std::make_unique<CoreDataService>(target);
        // Set before the setup call, since the flag decides what the load does after publishing.
        service->isFirstLoad().setValue(firstLoad);
        // A short delay lets the tests wait for a settled summary well within the time
        // QTRY_COMPARE allows.
        service->setSyncSummaryDelay(std::chrono::milliseconds(30));
        // Without a mirror argument the service keeps its default one, which
        // theDefaultMirrorHasNoAccount relies on.
        if (mirror)
            service->setCloudMirror(mirror);
        // The spy is connected before the setup starts, so no signal can slip past it. wait()
        // succeeds only for a signal that arrives while it runs, so the load has to report from
        // the event loop.
        QSignalSpy loaded(service.get(), &CoreDataService::persistentContainerDidChange);
        service->setupNewPersistentContainer(withCloud, false, m_name);
        if (!loaded.wait(5000) || loaded.count() != 1)
            return nullptr;
        return service;
    }

private slots:
    void theFirstLoadOnlyPublishes()
    {
        prepareStoreWithABareCategory();
        auto service = setUp(AppTarget::app, true, false);
        QVERIFY(service);
        // The flag was set to true in setUp; the load itself turns it off.
        QCOMPARE(service->isFirstLoad().value(), false);
        QCOMPARE(service->loadState(), CoreDataService::LoadState::loaded);
        QCOMPARE(service->cloudSyncState(), State::notStarted);
        QVERIFY(!bareCategoryWasRepaired(*service));
    }

    void anExtensionOnlyPublishes()
    {
        prepareStoreWithABareCategory();
        auto service = setUp(AppTarget::shareExtension, false, true);
        QVERIFY(service);
        // setUp asked for the cloud, yet the service turns it off for an extension target.
        QCOMPARE(service->withCloud(), false);
        QVERIFY(!service->persistentContainer()->isCloudKitMirroringEnabled());
        QVERIFY(!bareCategoryWasRepaired(*service));
    }

    void theAppWithoutMirroringRepairsAtOnce()
    {
        prepareStoreWithABareCategory();
        auto service = setUp(AppTarget::app, false, false);
        QVERIFY(service);
        QCOMPARE(service->cloudSyncState(), State::notStarted);
        // Checked without waiting: the repair must be done by the time setUp returns. That gives
        // weight to the tests above, which look at the same moment and expect no repair.
        QVERIFY(bareCategoryWasRepaired(*service));
        // The uncategorised category's row is there too.
        QCOMPARE(count(*service, QStringLiteral("SELECT count(*) FROM CategoryEntity WHERE smartType IS NOT NULL")), 1);
    }

    // Mirrored: the store is published at once; the repair and the search index wait for
    // the first settled "succeeded".
    void theMirroredAppRepairsAfterTheFirstSync()
    {
        prepareStoreWithABareCategory();
        auto mirror = std::make_shared<FakeMirror>();
        auto service = setUp(AppTarget::app, false, true, mirror);
        QVERIFY(service);
        QVERIFY(service->persistentContainer()->isCloudKitMirroringEnabled());
        QCOMPARE(mirror->mirroredPath, service->persistentContainer()->storeLocation());
        SpotlightIndexer &indexer = service->persistentContainer()->spotlightIndexer();

        using Kind = SyncState::Kind;
        // A running import shows at once, so the next line compares without waiting.
        mirror->monitor.set(Kind::succeeded, Kind::inProgress, Kind::succeeded);
        QCOMPARE(service->cloudSyncState(), State::inProgress);
        // Nothing runs any more, but the export failed. This summary has to hold for the 30 ms
        // delay before it replaces inProgress.
        mirror->monitor.set(Kind::succeeded, Kind::succeeded, Kind::failed);
        QCOMPARE(service->cloudSyncState(), State::inProgress); // settles only after the delay
        QTRY_COMPARE(service->cloudSyncState(), State::notSyncing);
        // A settled summary is not enough: after a failed export neither the repair nor the
        // indexing may start.
        QVERIFY(!bareCategoryWasRepaired(*service));
        QVERIFY(!indexer.isIndexing());

        mirror->monitor.set(Kind::succeeded, Kind::succeeded, Kind::succeeded);
        QTRY_COMPARE(service->cloudSyncState(), State::succeeded);
        QTRY_VERIFY(bareCategoryWasRepaired(*service));
        QTRY_VERIFY(indexer.isIndexing());
    }

    void theSummaryOfTheThreeStates_data()
    {
        using Kind = SyncState::Kind;
        QTest::addColumn<QList<SyncState>>("states");
        QTest::addColumn<State>("summary");
        QTest::addColumn<bool>("immediately");
        // The failed state in this row shows that one in progress outweighs it. It is also the one
        // row to be reported immediately; the others wait for the delay.
        QTest::newRow("one in progress") << QList{state(Kind::succeeded), state(Kind::inProgress), state(Kind::failed)}
                                         << State::inProgress << true;
        QTest::newRow("one failed") << QList{state(Kind::succeeded), state(Kind::succeeded), state(Kind::failed)}
                                    << State::notSyncing << false;
        QTest::newRow("one not started") << QList{state(Kind::notStarted), state(Kind::succeeded), state(Kind::succeeded)}
                                         << State::notSyncing << false;
        QTest::newRow("all succeeded") << QList{state(Kind::succeeded), state(Kind::succeeded), state(Kind::succeeded)}
                                       << State::succeeded << false;
    }

    void theSummaryOfTheThreeStates()
    {
        QFETCH(QList<SyncState>, states);
        QFETCH(State, summary);
        QFETCH(bool, immediately);
        const auto result = CoreDataService::summaryFor(states);
        QCOMPARE(result.state, summary);
        QCOMPARE(result.immediately, immediately);
    }

    // Without a cloud account the profile is told so, and the repair does not wait for
    // a sync that cannot come.
    void theDefaultMirrorHasNoAccount()
    {
        prepareStoreWithABareCategory();
        auto service = setUp(AppTarget::app, false, true);
        QVERIFY(service);
        QTRY_COMPARE(service->cloudSyncState(), State::accountNotAvailable);
        QTRY_VERIFY(bareCategoryWasRepaired(*service));
    }

    void aStoreThatFailsToLoadIsAFailedState()
    {
        // Not a store: the file holds text.
        const QString path = PersistentContainer::testStoresDirectory() + QStringLiteral("/Broken.sqlite");
        // Opening a file for writing does not create its folder, which may not exist when this
        // test runs alone.
        QDir().mkpath(PersistentContainer::testStoresDirectory());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();

        // Built by hand, because setUp returns null when no container is published.
        CoreDataService service(AppTarget::app);
        service.isFirstLoad().setValue(false);
        QSignalSpy failed(&service, &CoreDataService::persistentContainerDidFail);
        QSignalSpy loaded(&service, &CoreDataService::persistentContainerDidChange);
        // Counts the published event, a second channel beside the Qt signal; a failed load must
        // stay silent on both.
        int events = 0;
        CoreDataService::Events::persistentContainerDidChange().publisher().subscribe(&service, [&] { ++events; });
        service.setupNewPersistentContainer(false, false, QStringLiteral("Broken"));
        QVERIFY(failed.wait(5000));
        QCOMPARE(service.loadState(), CoreDataService::LoadState::failed);
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(events, 0);
        QCOMPARE(service.readContext(), nullptr);
        QCOMPARE(save(service, recipe(QStringLiteral("Not written"))), Outcome::failed);
        // The file is left as it was.
        QCOMPARE(QFileInfo(path).size(), 4096);
    }

    void aNewSetupReplacesTheContainer()
    {
        prepareStoreWithABareCategory();
        auto service = setUp(AppTarget::tests, false, false);
        QVERIFY(service);
        // A QPointer turns null when its object is destroyed, which is how the check below sees
        // that the old container is gone.
        QPointer<PersistentContainer> first = service->persistentContainer();
        QSignalSpy loaded(service.get(), &CoreDataService::persistentContainerDidChange);
        service->setupNewPersistentContainer(false, false, m_name);
        QVERIFY(loaded.wait(5000));
        QVERIFY(!first); // released with its connections
        QVERIFY(service->persistentContainer());
        QCOMPARE(save(*service, recipe(QStringLiteral("After"))), Outcome::saved);
        // The new container opened the same file: "Filed" from the preparation plus "After" make
        // two rows.
        QCOMPARE(rows(*service, QStringLiteral("RecipeEntity")), 2);
    }
};

QTEST_MAIN(tst_StoreSetup)
#include "tst_StoreSetup.moc"
