/*
 * Copies the loaded legacy store to the new location and later deletes legacy stores whose recipes
 * are all found there. Both steps rest on read-only probes that keep three answers apart: recipes
 * found, none found, and could not tell. migrateStoreIfNeeded() has to pass several checks before
 * it touches the disk, then replaces the target directory, copies, and compares recipe ids.
 * deleteLegacyStores() reads the ids afresh and does not rely on an earlier outcome, using only
 * paths and the name saved by the constructor, not the container.
 */
#include "LegacyStoreMigration.h"

#include "PersistentContainer.h"
#include "SqliteDatabase.h"
#include "StoreChangeNotice.h"
#include "StoreLog.h"
#include "StoreSchema.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Gives file system failures the same error type as database failures, with the path as context,
// so that both fit into an Outcome.
SqliteError fileError(const QString &message, const QString &path)
{
    SqliteError error;
    error.code = error.extendedCode = 10; // SQLITE_IOERR
    error.message = message;
    error.context = path;
    return error;
}

// A store of this build's schema, opened read-only; absent when it cannot be read as one.
[[nodiscard]] std::optional<SqliteDatabase> openForProbe(const QString &path)
{
    SqliteDatabase database;
    if (auto error = database.open(path, SqliteDatabase::Mode::ReadOnly)) {
        StoreLog::error(QStringLiteral("Failed to load persistent store: ") + error->description());
        return std::nullopt;
    }
    // A store of another schema version is not upgraded here, so it cannot be read.
    if (database.userVersion() != std::optional<qint64>(StoreSchema::currentVersion())) {
        StoreLog::error(QStringLiteral("Failed to load persistent store: ") + path
            + QStringLiteral(" has another schema version"));
        return std::nullopt;
    }
    return database;
}

} // namespace

LegacyStoreMigration::LegacyStoreMigration(PersistentContainer &container)
    : m_container(container)
    , m_name(container.name())
    , m_newStorePath(PersistentContainer::newStorePath(container.name()))
    , m_legacyStorePaths(container.legacyStorePaths())
{
}

// A missing file counts as empty, whereas one that exists but cannot be opened or queried gives
// failed. Callers depend on the difference: only empty lets the new location be overwritten.
LegacyStoreMigration::Probe LegacyStoreMigration::storeHasRecipes(const QString &path)
{
    if (!QFileInfo::exists(path))
        return Probe::empty;
    auto database = openForProbe(path);
    if (!database)
        return Probe::failed;
    // EXISTS returns one row holding 0 or 1 and stops at the first recipe, so the cost does not
    // grow with the store.
    SqliteStatement count = database->prepare(QStringLiteral("SELECT EXISTS (SELECT 1 FROM RecipeEntity)"));
    if (count.step() != SqliteStatement::Step::Row)
        return Probe::failed;
    return count.int64(0) ? Probe::hasRecipes : Probe::empty;
}

// An empty set means no file or no recipes, and nullopt means the ids could not be read. Merging
// the two would make an unreadable legacy store look like one with nothing to lose.
std::optional<QSet<QByteArray>> LegacyStoreMigration::recipeIds(const QString &path)
{
    QSet<QByteArray> ids;
    if (!QFileInfo::exists(path))
        return ids;
    auto database = openForProbe(path);
    if (!database)
        return std::nullopt;
    SqliteStatement select = database->prepare(QStringLiteral("SELECT id FROM RecipeEntity"));
    // forEachRow() returns an error if reading breaks off; the ids gathered so far are then
    // discarded, since a partial set could pass for the whole.
    if (select.forEachRow([&](const SqliteStatement &row) { ids.insert(row.blob(0)); }))
        return std::nullopt;
    return ids;
}

LegacyStoreMigration::Outcome LegacyStoreMigration::migrateStoreIfNeeded()
{
    QStringList existing;
    for (const QString &path : m_legacyStorePaths) {
        if (QFileInfo::exists(path))
            existing << path;
    }
    // A new store that cannot be probed may hold recipes: it is not overwritten.
    if (storeHasRecipes(m_newStorePath) != Probe::empty) {
        StoreLog::info(QStringLiteral("Store already migrated to ") + m_newStorePath);
        // A default Outcome has the kind notNeeded and no error; the other early exits return the
        // same.
        return {};
    }
    if (existing.isEmpty()) {
        StoreLog::info(QStringLiteral("No legacy stores found to migrate"));
        return {};
    }
    // The source is the first legacy store with recipes, and it must be the one loaded.
    QString source;
    // The order of m_legacyStorePaths decides between several stores with recipes. A store that is
    // empty or fails its probe is passed over.
    for (const QString &path : existing) {
        if (storeHasRecipes(path) == Probe::hasRecipes) {
            source = path;
            break;
        }
    }
    // Absolute paths are compared so that two spellings of one location still match. The copy
    // below runs on the container's connection, so a different source would mean copying one store
    // and checking against another.
    if (source.isEmpty() || QFileInfo(source).absoluteFilePath() != QFileInfo(m_container.storeLocation()).absoluteFilePath()
        || !m_container.isLoaded()) {
        StoreLog::info(QStringLiteral("No valid source store found for migration"));
        return {};
    }
    StoreLog::info(QStringLiteral("Migrating store from ") + source + QStringLiteral(" to ") + m_newStorePath);

    auto fail = [](const SqliteError &error) {
        StoreLog::critical(QStringLiteral("Failed to migrate store"), error);
        return Outcome{Outcome::Kind::failed, error};
    };
    const QString directory = QFileInfo(m_newStorePath).absolutePath();
    if (QFileInfo::exists(directory)) {
        // The whole directory goes, not just the store file, so no old log is left beside the
        // copy. VACUUM INTO also refuses a target file that already exists with content. The probe
        // above has established that the store there holds no recipes.
        if (!QDir(directory).removeRecursively())
            return fail(fileError(QStringLiteral("cannot remove the store directory"), directory));
        StoreLog::info(QStringLiteral("Removed existing store directory: ") + directory);
    }
    if (!QDir().mkpath(directory))
        return fail(fileError(QStringLiteral("cannot create the store directory"), directory));
    StoreLog::info(QStringLiteral("Created directory: ") + directory);

    // A copy through the loaded store's own connection holds what its log holds too.
    SqliteStatement copy = m_container.viewContext()->database().prepare(QStringLiteral("VACUUM INTO ?"));
    copy.bind(1, m_newStorePath);
    if (auto error = copy.run())
        return fail(*error);
    // The copy counts only once it reads back with the source's recipes.
    const auto copied = recipeIds(m_newStorePath);
    const auto original = recipeIds(source);
    // The id sets must be equal, so a missing or an extra recipe fails the migration; the legacy
    // store itself is left in place either way.
    if (!copied || !original || *copied != *original)
        return fail(fileError(QStringLiteral("the copied store does not hold the source's recipes"), m_newStorePath));
    StoreLog::info(QStringLiteral("Migration completed"));
    return {Outcome::Kind::migrated, std::nullopt};
}

int LegacyStoreMigration::deleteLegacyStores()
{
    // If the new store cannot be read, nothing is deleted. If it does not exist, the set is empty
    // and only legacy stores without recipes qualify.
    const auto kept = recipeIds(m_newStorePath);
    if (!kept)
        return 0;
    int removed = 0;
    for (const QString &path : m_legacyStorePaths) {
        if (!QFileInfo::exists(path))
            continue;
        // With A, B and C in the new store, a legacy store holding A and B is removed, while one
        // holding A and D stays because of D.
        const auto ids = recipeIds(path);
        // Removed only when none of its recipes would be lost.
        if (!ids || !kept->contains(*ids))
            continue;
        if (removeStoreFiles(path, m_name))
            ++removed;
    }
    return removed;
}

// Deletes the store file and the files and folders that go with it, stopping at the first that
// cannot be removed. Entries that don't exist are skipped and do not count as failures.
bool LegacyStoreMigration::removeStoreFiles(const QString &storePath, const QString &name)
{
    const QString directory = QFileInfo(storePath).absolutePath() + QLatin1Char('/');
    const QStringList files = {storePath, storePath + QStringLiteral("-shm"), storePath + QStringLiteral("-wal"),
        directory + name + QStringLiteral("_ckAssets"), directory + QLatin1Char('.') + name + QStringLiteral("_SUPPORT"),
        StoreChangeNotice::noticePath(storePath)};
    for (const QString &file : files) {
        const QFileInfo info(file);
        // exists() follows links and is false for a dangling one, so links are tested separately.
        if (!info.exists() && !info.isSymLink())
            continue;
        // A link to a directory is removed as a link; removeRecursively() is kept for real
        // directories, so the link's target is not emptied.
        const bool gone = info.isDir() && !info.isSymLink() ? QDir(file).removeRecursively() : QFile::remove(file);
        if (!gone) {
            StoreLog::error(QStringLiteral("Failed to remove legacy sqlite files: cannot remove ") + file);
            return false;
        }
        StoreLog::info(QStringLiteral("Removed legacy DB file: ") + file);
    }
    return true;
}
