// The store service's set-up: loading a container, the program-specific steps after the
// load (category repair, legacy migration, the cloud sync summary), publishing the read
// context, and tearing a container down.

#include "CoreDataService.h"
#include "CoreDataServiceQueueState.h"

#include "CategoryRepair.h"
#include "LegacyStoreMigration.h"
#include "LocalOnlyCloudMirror.h"
#include "StoreChangeNotice.h"
#include "StoreLog.h"
#include "WorkQueue.h"

#include "Data/Spotlight/SpotlightIndexer.h"

#include "Environment/AppEnvironment.h"

#include <QThread>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// A legacy store is moved at most this often per process: a move that makes no progress
// (a store that cannot be read, say) must not re-create the container without end.
constexpr int maxMigrationRounds = 3;

} // namespace

struct CoreDataService::SetupArguments
{
    bool withCloud = false;
    bool inMemory = false;
    std::optional<QString> targetIdentifier;
    std::optional<bool> observePersistentHistoryTransactions;
};

void CoreDataService::setupNewPersistentContainer(bool withCloud, bool inMemory,
    const std::optional<QString> &targetIdentifier, std::optional<bool> observePersistentHistoryTransactions)
{
    // Only the main app mirrors to the cloud.
    m_withCloud = m_target == AppTarget::app && withCloud;
    emit withCloudChanged();
    setLoadState(LoadState::loading);
    const SetupArguments arguments{withCloud, inMemory, targetIdentifier, observePersistentHistoryTransactions};
    const bool testing = AppEnvironment::configuration().isTesting();
    auto state = m_queueState;
    m_queue->async([this, state, arguments, testing] {
        if (state->alive)
            runSetup(arguments, testing);
    });
}

void CoreDataService::checkStoreAhead(const std::optional<QString> &targetIdentifier)
{
    const bool testing = AppEnvironment::configuration().isTesting();
    const QString name = targetIdentifier.value_or(QStringLiteral("Hearthwise"));
    auto state = m_queueState;
    m_queue->async([state, name, testing] {
        if (state->alive)
            state->checkedAhead = PersistentContainer::checkPages(PersistentContainer(name, testing).storeLocation());
    });
}

void CoreDataService::runSetup(const SetupArguments &arguments, bool testing)
{
    tearDownPersistentContainer();
    auto container = std::make_shared<PersistentContainer>(
        arguments.targetIdentifier.value_or(QStringLiteral("Hearthwise")), testing);
    // Only tests keep a store in memory; everywhere else it is the shared file.
    if (testing && arguments.inMemory)
        container->setInMemory();
    // The widget host only reads; its reads neither check nor checkpoint the shared file.
    else if (m_target == AppTarget::widgetExtension)
        container->setReadOnly();
    container->setCheckedAhead(std::exchange(m_queueState->checkedAhead, std::nullopt));
    const bool legacy = container->hasLegacyStores();
    // Mirroring is never switched on while a legacy store is open.
    const bool mirrored = m_target == AppTarget::app && arguments.withCloud && !legacy;
    const QString identifier = arguments.targetIdentifier.value_or(m_target.rawValue());
    if (container->setup(identifier, arguments.observePersistentHistoryTransactions.value_or(true), mirrored)) {
        // A store that did not load is a failed state: no read context, no event that
        // says it loaded, nothing written.
        QMetaObject::invokeMethod(this, [this] {
            setLoadState(LoadState::failed);
            emit persistentContainerDidFail();
        }, Qt::QueuedConnection);
        return;
    }

    if (m_isFirstLoad.value()) {
        // The very first load of any program: nothing to repair or follow yet.
        m_isFirstLoad.setValue(false);
        publishReadContext(container, false);
        return;
    }
    if (m_target != AppTarget::app) {
        publishReadContext(container, false);
        return;
    }
    if (mirrored) {
        publishReadContext(container, true);
        return;
    }
    QMetaObject::invokeMethod(this, [this] { setCloudSyncState(CloudSyncState::notStarted); }, Qt::QueuedConnection);
    updateCategories(container);
    if (legacy && m_migrationRounds < maxMigrationRounds) {
        ++m_migrationRounds;
        LegacyStoreMigration migration(*container);
        const auto outcome = migration.migrateStoreIfNeeded();
        // A failed move leaves the legacy store serving, as loaded.
        if (outcome.kind != LegacyStoreMigration::Outcome::Kind::failed) {
            StoreLog::info(QStringLiteral("Recreating persistent container after migration"));
            container.reset(); // closes the legacy store before its files go
            migration.deleteLegacyStores();
            QMetaObject::invokeMethod(this, [this, arguments] {
                setupNewPersistentContainer(arguments.withCloud, arguments.inMemory, arguments.targetIdentifier,
                    arguments.observePersistentHistoryTransactions);
            }, Qt::QueuedConnection);
            return;
        }
    }
    // The search index starts when the container is adopted.
    publishReadContext(container, false);
}

void CoreDataService::publishReadContext(std::shared_ptr<PersistentContainer> container, bool monitorSync)
{
    m_queueState->connection = container->newBackgroundContext();
    m_queueState->container = container;
    container->moveToThread(thread());
    QMetaObject::invokeMethod(this, [this, container, monitorSync] {
        adoptContainer(container);
        setLoadState(LoadState::loaded);
        if (monitorSync)
            monitorCloudSync();
    }, Qt::QueuedConnection);
}

void CoreDataService::tearDownPersistentContainer()
{
    // Every change is committed when its write returns: there is nothing unsaved to keep.
    m_queueState->connection.reset();
    m_queueState->container.reset();
    QMetaObject::invokeMethod(this, [this] {
        for (const QMetaObject::Connection &connection : std::as_const(m_cancellables))
            disconnect(connection);
        m_cancellables.clear();
        if (m_summaryTimer)
            m_summaryTimer->stop();
        if (m_container && m_container->isCloudKitMirroringEnabled())
            cloudMirror().stopMirroring();
        m_changeNotice.reset();
        m_container.reset();
        QMutexLocker lock(&m_writeMutex);
        m_writeContainer.reset();
    }, Qt::QueuedConnection);
}

void CoreDataService::updateCategories(const std::shared_ptr<PersistentContainer> &container)
{
    const auto outcome = performWrite(container, QStringLiteral("Failed to update categories"),
        [](SqliteDatabase &database) { return CategoryRepair(database).run(); });
    Q_UNUSED(outcome)
}

CoreDataService::LoadState CoreDataService::loadState() const
{
    return m_loadState;
}

void CoreDataService::setLoadState(LoadState state)
{
    if (m_loadState == state)
        return;
    m_loadState = state;
    emit loadStateChanged();
}

void CoreDataService::setCloudSyncState(CloudSyncState state)
{
    if (m_cloudSyncState == state)
        return;
    m_cloudSyncState = state;
    emit cloudSyncStateChanged();
}

void CoreDataService::setCloudMirror(std::shared_ptr<CloudMirror> mirror)
{
    m_cloudMirror = std::move(mirror);
}

CloudMirror &CoreDataService::cloudMirror()
{
    if (!m_cloudMirror)
        m_cloudMirror = std::make_shared<LocalOnlyCloudMirror>();
    return *m_cloudMirror;
}

void CoreDataService::setSyncSummaryDelay(std::chrono::milliseconds delay)
{
    m_syncSummaryDelay = delay;
}

CoreDataService::SyncSummary CoreDataService::summaryFor(const QList<SyncStateMonitor::SyncState> &states)
{
    using Kind = SyncStateMonitor::SyncState::Kind;
    const auto any = [&](auto test) { return std::any_of(states.begin(), states.end(), test); };
    if (any([](const auto &state) { return state.kind == Kind::inProgress; }))
        return {CloudSyncState::inProgress, true};
    if (any([](const auto &state) { return state.kind != Kind::succeeded; }))
        return {CloudSyncState::notSyncing, false};
    return {CloudSyncState::succeeded, false};
}

void CoreDataService::monitorCloudSync()
{
    cloudMirror().startMirroring(m_container->storeLocation());
    SyncStateMonitor &monitor = cloudMirror().syncStateMonitor();
    if (!m_summaryTimer) {
        m_summaryTimer = new QTimer(this);
        m_summaryTimer->setSingleShot(true);
        connect(m_summaryTimer, &QTimer::timeout, this, [this] { setCloudSyncState(m_pendingSummary); });
    }
    m_syncRepairStarted = false;
    m_cancellables << connect(&monitor, &SyncStateMonitor::stateChanged, this, &CoreDataService::syncStatesChanged);
    m_cancellables << connect(this, &CoreDataService::cloudSyncStateChanged, this, &CoreDataService::repairAfterFirstSync);
    syncStatesChanged();
    repairAfterFirstSync();
}

void CoreDataService::syncStatesChanged()
{
    SyncStateMonitor &monitor = cloudMirror().syncStateMonitor();
    // Without an account nothing will ever sync: say so, and repair now rather than
    // after a sync that cannot come.
    if (!monitor.isAccountAvailable()) {
        m_summaryTimer->stop();
        setCloudSyncState(CloudSyncState::accountNotAvailable);
        startSyncRepair();
        return;
    }
    const SyncSummary summary = summaryFor({monitor.setupState(), monitor.importState(), monitor.exportState()});
    // A newer combination of states always replaces a summary that is still waiting.
    m_summaryTimer->stop();
    if (summary.immediately) {
        setCloudSyncState(summary.state);
        return;
    }
    m_pendingSummary = summary.state;
    m_summaryTimer->start(m_syncSummaryDelay);
}

void CoreDataService::repairAfterFirstSync()
{
    if (m_cloudSyncState == CloudSyncState::succeeded)
        startSyncRepair();
}

void CoreDataService::startSyncRepair()
{
    // Once per container.
    if (m_syncRepairStarted)
        return;
    m_syncRepairStarted = true;
    auto state = m_queueState;
    m_queue->async([this, state] {
        if (!state->alive)
            return;
        // The container current by then; none when it was dropped meanwhile.
        auto container = currentContainer();
        if (!container)
            return;
        updateCategories(container);
        QMetaObject::invokeMethod(this, [this, container] {
            if (m_container == container)
                m_container->spotlightIndexer().startSpotlightIndexing();
        }, Qt::QueuedConnection);
    });
}
