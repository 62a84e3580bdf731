#include "PersistentContainer.h"

#include "CloudKit.h"
#include "StoreChangeNotice.h"
#include "StoreLog.h"
#include "StoreSchema.h"

#include "PersistentHistoryTracking/PersistentHistoryObserver.h"

#include "Data/Spotlight/SpotlightIndexer.h"

#include "Foundation/AppGroup.h"
#include "Settings/UserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUuid>

#include <utility>

namespace {

const QString applicationSupportPath = QStringLiteral("/Library/Application Support/dev.tolmerin.Hearthwise");

bool isDevelopment()
{
    return CloudKit::environment() == CloudKit::Environment::development;
}

QString errorUserInfo(const SqliteError &error)
{
    return QStringLiteral("{code: %1, context: %2}").arg(QString::number(error.extendedCode), error.context);
}

} // namespace

PersistentContainer::PersistentContainer(QString name, bool isTesting, QObject *parent)
    : QObject(parent)
    , m_name(std::move(name))
    , m_isTesting(isTesting)
{
    m_storeLocation = defaultDirectoryPath() + QLatin1Char('/') + m_name + QStringLiteral(".sqlite");
}

PersistentContainer::~PersistentContainer()
{
    m_persistentHistoryObserver.reset();
    m_spotlightIndexer.reset();
}

QString PersistentContainer::storesDirectoryPath()
{
    return AppGroup::containerPath() + applicationSupportPath
        + (isDevelopment() ? QStringLiteral("/DevelopmentStores") : QStringLiteral("/Stores"));
}

QString PersistentContainer::newStorePath(const QString &name)
{
    return storesDirectoryPath() + QStringLiteral("/Private/") + name + QStringLiteral(".sqlite");
}

QStringList PersistentContainer::legacyStoreDirectories()
{
    const QString suffix = isDevelopment() ? QStringLiteral("/DevelopmentStores") : QString();
    const QString group = AppGroup::containerPath();
    return {group + applicationSupportPath + suffix, group + suffix};
}

QStringList PersistentContainer::legacyStorePaths() const
{
    QStringList paths;
    for (const QString &directory : legacyStoreDirectories())
        paths << directory + QLatin1Char('/') + m_name + QStringLiteral(".sqlite");
    return paths;
}

QString PersistentContainer::testStoresDirectory()
{
    // Private to this process and removed when it ends, so tests need no app group
    // and leave nothing behind; never a fixed name in the shared temporary folder.
    static QTemporaryDir directory(QDir::tempPath() + QStringLiteral("/savoro-tests-XXXXXX"));
    return directory.path() + QStringLiteral("/TestStores");
}

QString PersistentContainer::defaultDirectoryPath() const
{
    if (m_isTesting)
        return testStoresDirectory();
    for (const QString &directory : legacyStoreDirectories()) {
        if (QFileInfo::exists(directory + QStringLiteral("/Hearthwise.sqlite")))
            return directory;
    }
    return storesDirectoryPath() + QStringLiteral("/Private");
}

bool PersistentContainer::hasLegacyStores() const
{
    if (m_isTesting)
        return false;
    for (const QString &path : legacyStorePaths()) {
        if (QFileInfo::exists(path))
            return true;
    }
    return false;
}

void PersistentContainer::setStoreFileName(const QString &name)
{
    m_storeLocation = defaultDirectoryPath() + QLatin1Char('/') + name + QStringLiteral(".sqlite");
}

void PersistentContainer::setStoreLocation(const QString &location)
{
    m_storeLocation = location;
}

void PersistentContainer::setInMemory()
{
    // One database in memory that every connection of this process opens by its name.
    // The memory file system locks the way a file does, so a reader and a writer wait
    // for each other within the busy timeout; a shared cache would lock whole tables
    // and fail at once ("database table is locked").
    m_storeLocation = QStringLiteral("file:/savoro-%1?vfs=memdb").arg(QUuid::createUuid().toString(QUuid::Id128));
}

bool PersistentContainer::isInMemory() const
{
    return SqliteDatabase::isInMemory(m_storeLocation);
}

std::optional<SqliteError> PersistentContainer::setup(const QString &targetIdentifier,
    bool observePersistentHistoryTransactions, bool withCloud)
{
    m_targetIdentifier = targetIdentifier;
    m_cloudKitMirroring = withCloud;
    m_historyTracking = true;
    if (!hasLegacyStores())
        m_remoteChangeNotifications = true;
    m_observeHistory = observePersistentHistoryTransactions && !m_readOnly;

    auto error = load();
    if (error)
        error = load(); // one retry at once; the first error is not logged
    if (error) {
        StoreLog::critical(QStringLiteral("Unresolved error ") + error->description() + QStringLiteral(", ")
            + errorUserInfo(*error));
        m_viewContext.reset();
        return error;
    }
    StoreLog::info(QStringLiteral("Persistent store loaded at url: ")
        + (m_storeLocation.isEmpty() ? QStringLiteral("unknown") : m_storeLocation));
    m_persistentHistoryObserver.reset();
    // Only a store file is shared with other programs; one in memory has nothing to merge.
    if (m_observeHistory && m_remoteChangeNotifications && !isInMemory()) {
        m_persistentHistoryObserver
            = std::make_unique<PersistentHistoryObserver>(targetIdentifier, UserDefaults::shared(), this);
        m_persistentHistoryObserver->setParent(this); // follows the container to its thread
        // Queued: runs where the container lives once its thread takes events.
        QMetaObject::invokeMethod(m_persistentHistoryObserver.get(), &PersistentHistoryObserver::start,
            Qt::QueuedConnection);
    }
    return std::nullopt;
}

std::optional<SqliteError> PersistentContainer::load()
{
    m_viewContext.reset();
    // Before any program made the store, the reader makes it as every program does,
    // so that it shows the store's content once there is some, without a restart.
    if (m_readOnly && !QFileInfo::exists(m_storeLocation)) {
        m_readOnly = false;
        auto error = load();
        m_readOnly = true;
        return error;
    }
    if (m_readOnly)
        return loadForReading();
    if (!isInMemory()) {
        const QString directory = QFileInfo(m_storeLocation).absolutePath();
        if (!QDir().mkpath(directory)) {
            SqliteError error;
            error.code = error.extendedCode = 14; // SQLITE_CANTOPEN
            error.message = QStringLiteral("cannot create the store folder (is the app group folder writable?)");
            error.context = directory;
            return error;
        }
    }
    auto context = makeContext(QStringLiteral("_view_context"));
    if (auto error = context->open())
        return error;
    // A damaged file can answer the first queries and show a normal home screen; the
    // check reads every page once, off the main thread, before anything is written and
    // before the store counts as loaded.
    if (auto error = checkPagesOf(context->database()))
        return error;
    if (auto error = StoreSchema::migrate(context->database()))
        return error;
    return adoptViewContext(std::move(context));
}

std::optional<SqliteError> PersistentContainer::checkPagesOf(SqliteDatabase &database)
{
    std::optional<PageCheck> ahead = std::exchange(m_checkedAhead, std::nullopt);
    if (ahead && ahead->location == m_storeLocation)
        return ahead->error;
    return database.quickCheck();
}

std::optional<PersistentContainer::PageCheck> PersistentContainer::checkPages(const QString &location)
{
    if (!QFileInfo(location).isFile())
        return std::nullopt;
    auto database = std::make_shared<SqliteDatabase>();
    if (database->open(location, SqliteDatabase::Mode::ReadOnly))
        return std::nullopt;
    PageCheck check{location, database->quickCheck(SqliteDatabase::CheckMap::kept)};
    // Taking down the map of a large file takes tens of milliseconds; the outcome is
    // not kept waiting for it.
    QThreadPool::globalInstance()->start([database] { database->close(); });
    return check;
}

// A reader cannot bring an old file up to date nor repair a damaged one; it reads what
// the app keeps sound, and a query that meets a damaged page fails on its own.
std::optional<SqliteError> PersistentContainer::loadForReading()
{
    auto context = makeContext(QStringLiteral("_view_context"));
    if (auto error = context->open())
        return error;
    if (auto error = StoreSchema::requireCurrent(context->database()))
        return error;
    return adoptViewContext(std::move(context));
}

std::optional<SqliteError> PersistentContainer::adoptViewContext(std::unique_ptr<StoreContext> context)
{
    SqliteStatement identifier = context->database().prepare(
        QStringLiteral("SELECT value FROM StoreMetadata WHERE key = 'storeIdentifier'"));
    if (identifier.step() != SqliteStatement::Step::Row)
        return identifier.error();
    m_storeIdentifier = identifier.text(0);
    m_viewContext = std::move(context);
    return std::nullopt;
}

std::unique_ptr<StoreContext> PersistentContainer::makeContext(const QString &suffix)
{
    const QString author = m_targetIdentifier.value_or(QString());
    auto context = std::make_unique<StoreContext>(author + suffix, author, m_storeLocation, [this] { didCommit(); });
    context->setReadOnly(m_readOnly);
    return context;
}

std::unique_ptr<StoreContext> PersistentContainer::newBackgroundContext()
{
    auto context = makeContext(QStringLiteral("_background_context"));
    if (auto error = context->open()) {
        StoreLog::critical(QStringLiteral("Failed to open a background context"), *error);
        return nullptr;
    }
    return context;
}

void PersistentContainer::didCommit()
{
    if (!isInMemory())
        StoreChangeNotice::touch(m_storeLocation);
    emit storeDidCommit();
}

SpotlightIndexer &PersistentContainer::spotlightIndexer()
{
    if (!m_spotlightIndexer) {
        m_spotlightIndexer = std::make_unique<SpotlightIndexer>(std::make_unique<SpotlightDelegate>(), this,
            searchIndexPath());
        m_spotlightIndexer->setParent(this); // follows the container to its thread
    }
    return *m_spotlightIndexer;
}

void PersistentContainer::deleteSpotlightIndex(std::function<void()> completion)
{
    spotlightIndexer().deleteSpotlightIndex([completion](const std::optional<SqliteError> &error) {
        if (error)
            StoreLog::error(QStringLiteral("Failed to delete Spotlight index: ") + error->description());
        if (completion)
            QMetaObject::invokeMethod(QCoreApplication::instance(), completion, Qt::QueuedConnection);
    });
}

QString PersistentContainer::searchIndexPath() const
{
    if (isInMemory()) {
        return testStoresDirectory() + QStringLiteral("/SearchIndex-%1.sqlite")
                                           .arg(QUuid::createUuid().toString(QUuid::Id128));
    }
    const QFileInfo store(m_storeLocation);
    return store.absolutePath() + QLatin1Char('/') + store.completeBaseName() + QStringLiteral("-SearchIndex.sqlite");
}
