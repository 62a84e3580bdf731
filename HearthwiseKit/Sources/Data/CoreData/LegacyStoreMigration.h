#pragma once

#include "SqliteError.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class PersistentContainer;
class SqliteDatabase;

// Moves a store out of one of the older places in the app group into the current one,
// once, in the main app. Nothing is ever removed or replaced on a guess: a store is
// only overwritten, and a legacy store only removed, after a probe that opened it and
// found that no recipe would be lost. A probe that fails counts as "holds recipes".
class LegacyStoreMigration
{
public:
    enum class Probe { hasRecipes, empty, failed };

    struct Outcome
    {
        enum class Kind { notNeeded, migrated, failed };
        Kind kind = Kind::notNeeded;
        std::optional<SqliteError> error;
    };

    // For the container that has loaded the store at its location; the container must
    // stay loaded until migrateStoreIfNeeded() has returned.
    explicit LegacyStoreMigration(PersistentContainer &container);

    // Copies the loaded legacy store, write-ahead log included, into the new location
    // when that holds no recipes yet. Runs on the caller's thread.
    Outcome migrateStoreIfNeeded();
    // Removes the files of every legacy store whose recipes all exist in the new store
    // (so an empty one too); answers how many stores it removed. Call after the
    // container has been released.
    int deleteLegacyStores();

    // Whether the store file at `path` holds a recipe, read without changing it.
    static Probe storeHasRecipes(const QString &path);

private:
    [[nodiscard]] static std::optional<QSet<QByteArray>> recipeIds(const QString &path);
    [[nodiscard]] static bool removeStoreFiles(const QString &storePath, const QString &name);

    PersistentContainer &m_container;
    QString m_name;
    QString m_newStorePath;
    QStringList m_legacyStorePaths;
};
