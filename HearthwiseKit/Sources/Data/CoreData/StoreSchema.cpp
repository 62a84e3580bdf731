/*
 * Builds the store's schema and brings older files up to date. Each schema version is a list of
 * SQL statements, and a table of these lists is indexed by the version a file is at. migrate()
 * compares the file's number with the table's length, then runs the lists still due and writes the
 * new number in one transaction. requireCurrent() makes the same comparison for connections that
 * only read, and reports a difference instead of repairing it. Files already at an older version
 * depend on the order of the lists.
 */
#include "StoreSchema.h"

#include "SqliteDatabase.h"
#include "SearchTextIndex.h"
#include "SqliteTransaction.h"

#include "Coding/UuidText.h"

#include <QUuid>

namespace StoreSchema {

namespace {

// Version 1: the six entities, the two many-to-many relations as join tables, the
// folded text columns used for matching, and an index for every query the store makes.
// No `id` is unique: mirrored stores can hold duplicates until history merging folds them.
const char *const version1[] = {
    R"(CREATE TABLE StoreMetadata (
        key TEXT PRIMARY KEY NOT NULL,
        value TEXT))",
    R"(CREATE TABLE CategoryEntity (
        pk INTEGER PRIMARY KEY,
        colorHex INTEGER NOT NULL DEFAULT 0,
        id BLOB,
        imageInfo TEXT,
        "index" INTEGER NOT NULL DEFAULT 0,
        isHidden INTEGER NOT NULL DEFAULT 0,
        name TEXT,
        numberOfRecipes INTEGER NOT NULL DEFAULT 0,
        smartPredicate BLOB,
        smartType TEXT,
        nameFolded TEXT GENERATED ALWAYS AS (savoro_fold(name)) STORED))",
    R"(CREATE TABLE RecipeEntity (
        pk INTEGER PRIMARY KEY,
        cookingTime INTEGER NOT NULL DEFAULT 0,
        created REAL,
        id BLOB,
        isFavorite INTEGER NOT NULL DEFAULT 0,
        modified REAL,
        name TEXT,
        openCount INTEGER NOT NULL DEFAULT 0,
        opened REAL,
        preparationTime INTEGER NOT NULL DEFAULT 0,
        summary TEXT,
        shareSlug TEXT,
        totalTime INTEGER NOT NULL DEFAULT 0,
        url TEXT,
        videoUrl TEXT,
        yield TEXT,
        nameFolded TEXT GENERATED ALWAYS AS (savoro_fold(name)) STORED))",
    R"(CREATE TABLE IngredientSectionEntity (
        pk INTEGER PRIMARY KEY,
        "index" INTEGER NOT NULL DEFAULT 0,
        title TEXT,
        recipe INTEGER REFERENCES RecipeEntity(pk) ON DELETE CASCADE))",
    R"(CREATE TABLE IngredientEntity (
        pk INTEGER PRIMARY KEY,
        "index" INTEGER NOT NULL DEFAULT 0,
        text TEXT,
        section INTEGER REFERENCES IngredientSectionEntity(pk) ON DELETE CASCADE,
        textFolded TEXT GENERATED ALWAYS AS (savoro_fold(text)) STORED))",
    R"(CREATE TABLE InstructionEntity (
        pk INTEGER PRIMARY KEY,
        "index" INTEGER NOT NULL DEFAULT 0,
        isSection INTEGER NOT NULL DEFAULT 0,
        text TEXT,
        recipe INTEGER REFERENCES RecipeEntity(pk) ON DELETE CASCADE))",
    R"(CREATE TABLE ImageEntity (
        pk INTEGER PRIMARY KEY,
        image BLOB,
        "index" INTEGER NOT NULL DEFAULT 0,
        kind TEXT,
        ingredient INTEGER REFERENCES IngredientEntity(pk) ON DELETE CASCADE,
        instruction INTEGER REFERENCES InstructionEntity(pk) ON DELETE CASCADE,
        recipe INTEGER REFERENCES RecipeEntity(pk) ON DELETE CASCADE))",
    R"(CREATE TABLE RecipeCategoryList (
        recipe INTEGER NOT NULL REFERENCES RecipeEntity(pk) ON DELETE CASCADE,
        category INTEGER NOT NULL REFERENCES CategoryEntity(pk) ON DELETE CASCADE,
        PRIMARY KEY (recipe, category)) WITHOUT ROWID)",
    R"(CREATE TABLE RecipeSmartCategoryList (
        recipe INTEGER NOT NULL REFERENCES RecipeEntity(pk) ON DELETE CASCADE,
        category INTEGER NOT NULL REFERENCES CategoryEntity(pk) ON DELETE CASCADE,
        PRIMARY KEY (recipe, category)) WITHOUT ROWID)",
    "CREATE INDEX RecipeEntity_id ON RecipeEntity(id)",
    "CREATE INDEX RecipeEntity_name ON RecipeEntity(name)",
    "CREATE INDEX RecipeEntity_created ON RecipeEntity(created)",
    "CREATE INDEX RecipeEntity_opened ON RecipeEntity(opened)",
    "CREATE INDEX RecipeEntity_openCount ON RecipeEntity(openCount)",
    "CREATE INDEX RecipeEntity_cookingTime ON RecipeEntity(cookingTime)",
    "CREATE INDEX RecipeEntity_isFavorite ON RecipeEntity(isFavorite)",
    "CREATE INDEX CategoryEntity_id ON CategoryEntity(id)",
    R"(CREATE INDEX CategoryEntity_index ON CategoryEntity("index"))",
    R"(CREATE INDEX IngredientSectionEntity_recipe ON IngredientSectionEntity(recipe, "index"))",
    R"(CREATE INDEX IngredientEntity_section ON IngredientEntity(section, "index"))",
    R"(CREATE INDEX InstructionEntity_recipe ON InstructionEntity(recipe, "index"))",
    "CREATE INDEX ImageEntity_recipe ON ImageEntity(recipe, kind)",
    "CREATE INDEX ImageEntity_instruction ON ImageEntity(instruction)",
    "CREATE INDEX ImageEntity_ingredient ON ImageEntity(ingredient)",
    "CREATE INDEX RecipeCategoryList_category ON RecipeCategoryList(category, recipe)",
    "CREATE INDEX RecipeSmartCategoryList_category ON RecipeSmartCategoryList(category, recipe)",
};

// Version 2: the digest of the bytes a stored picture was made from, so that saving the
// same picture again reuses the stored rendering instead of decoding and encoding anew.
const char *const version2[] = {
    "ALTER TABLE ImageEntity ADD COLUMN sourceDigest BLOB",
};

// Version 3: persistent history. Triggers note every change of a recipe or category
// (a change of a recipe's children or category filing counts as a change of the recipe)
// with transaction number 0, "not yet committed"; the writing context gives those rows
// their transaction in the same SQLite transaction (PersistentHistoryRecorder).
// Transaction numbers come from AUTOINCREMENT, so they only grow, whatever the clock says.
#define SAVORO_HISTORY_NOTE(entity, key) \
    "INSERT OR IGNORE INTO HistoryChange(transactionNumber, changeType, entityName, objectKey) " \
    "SELECT 0, 1, '" entity "', " key
// Change types are 0 for insert, 1 for update and 2 for delete. The unique index with INSERT OR
// IGNORE folds repeats: three updates of recipe 7 in one transaction leave a single pending row,
// while an insert followed by an update leaves two, as their types differ. Deleting a recipe
// cascades to its children after its own row is gone, so the child delete triggers test that the
// recipe still exists; without that they would note an update of a deleted recipe. Ingredient
// triggers reach the recipe through the section and note nothing when the section is gone.
const char *const version3[] = {
    R"(CREATE TABLE HistoryTransaction (
        number INTEGER PRIMARY KEY AUTOINCREMENT,
        author TEXT NOT NULL,
        contextName TEXT,
        timestamp REAL NOT NULL))",
    R"(CREATE TABLE HistoryChange (
        pk INTEGER PRIMARY KEY,
        transactionNumber INTEGER NOT NULL,
        changeType INTEGER NOT NULL,
        entityName TEXT NOT NULL,
        objectKey INTEGER NOT NULL))",
    "CREATE UNIQUE INDEX HistoryChange_once ON HistoryChange(transactionNumber, entityName, objectKey, changeType)",
    "CREATE INDEX HistoryTransaction_author ON HistoryTransaction(author, number)",
    "CREATE TRIGGER RecipeEntity_inserted AFTER INSERT ON RecipeEntity BEGIN "
    "INSERT OR IGNORE INTO HistoryChange(transactionNumber, changeType, entityName, objectKey) "
    "VALUES (0, 0, 'RecipeEntity', NEW.pk); END",
    "CREATE TRIGGER RecipeEntity_updated AFTER UPDATE ON RecipeEntity BEGIN "
    SAVORO_HISTORY_NOTE("RecipeEntity", "NEW.pk") "; END",
    "CREATE TRIGGER RecipeEntity_deleted AFTER DELETE ON RecipeEntity BEGIN "
    "INSERT OR IGNORE INTO HistoryChange(transactionNumber, changeType, entityName, objectKey) "
    "VALUES (0, 2, 'RecipeEntity', OLD.pk); END",
    "CREATE TRIGGER CategoryEntity_inserted AFTER INSERT ON CategoryEntity BEGIN "
    "INSERT OR IGNORE INTO HistoryChange(transactionNumber, changeType, entityName, objectKey) "
    "VALUES (0, 0, 'CategoryEntity', NEW.pk); END",
    "CREATE TRIGGER CategoryEntity_updated AFTER UPDATE ON CategoryEntity BEGIN "
    SAVORO_HISTORY_NOTE("CategoryEntity", "NEW.pk") "; END",
    "CREATE TRIGGER CategoryEntity_deleted AFTER DELETE ON CategoryEntity BEGIN "
    "INSERT OR IGNORE INTO HistoryChange(transactionNumber, changeType, entityName, objectKey) "
    "VALUES (0, 2, 'CategoryEntity', OLD.pk); END",
    "CREATE TRIGGER RecipeCategoryList_inserted AFTER INSERT ON RecipeCategoryList BEGIN "
    SAVORO_HISTORY_NOTE("RecipeEntity", "NEW.recipe") "; END",
    "CREATE TRIGGER RecipeCategoryList_deleted AFTER DELETE ON RecipeCategoryList BEGIN "
    SAVORO_HISTORY_NOTE("RecipeEntity", "OLD.recipe") " WHERE EXISTS (SELECT 1 FROM RecipeEntity WHERE pk = OLD.recipe); END",
    "CREATE TRIGGER IngredientSectionEntity_inserted AFTER INSERT ON IngredientSectionEntity WHEN NEW.recipe IS NOT NULL BEGIN "
    SAVORO_HISTORY_NOTE("RecipeEntity", "NEW.recipe") "; END",
    "CREATE TRIGGER IngredientSectionEntity_updated AFTER UPDATE ON IngredientSectionEntity WHEN NEW.recipe IS NOT NULL BEGIN "
    SAVORO_HISTORY_NOTE("RecipeEntity", "NEW.recipe") "; END",
    "CREATE TRIGGER IngredientSectionEntity_deleted AFTER DELETE ON IngredientSectionEntity WHEN OLD.recipe IS NOT NULL BEGIN "
    SAVORO_HISTORY_NOTE("RecipeEntity", "OLD.recipe") " WHERE EXISTS (SELECT 1 FROM RecipeEntity WHERE pk = OLD.recipe); END",
    "CREATE TRIGGER IngredientEntity_inserted AFTER INSERT ON IngredientEntity BEGIN "
    SAVORO_HISTORY_NOTE("RecipeEntity", "s.recipe") " FROM IngredientSectionEntity AS s "
    "WHERE s.pk = NEW.section AND s.recipe IS NOT NULL; END",
    "CREATE TRIGGER IngredientEntity_updated AFTER UPDATE ON IngredientEntity BEGIN "
    SAVORO_HISTORY_NOTE("RecipeEntity", "s.recipe") " FROM IngredientSectionEntity AS s "
    "WHERE s.pk = NEW.section AND s.recipe IS NOT NULL; END",
    "CREATE TRIGGER IngredientEntity_deleted AFTER DELETE ON IngredientEntity BEGIN "
    SAVORO_HISTORY_NOTE("RecipeEntity", "s.recipe") " FROM IngredientSectionEntity AS s "
    "WHERE s.pk = OLD.section AND s.recipe IS NOT NULL; END",
    "CREATE TRIGGER ImageEntity_thumbnailChanged AFTER INSERT ON ImageEntity "
    "WHEN NEW.recipe IS NOT NULL AND NEW.kind = 'thumbnail' BEGIN "
    SAVORO_HISTORY_NOTE("RecipeEntity", "NEW.recipe") "; END",
    "CREATE TRIGGER ImageEntity_thumbnailRemoved AFTER DELETE ON ImageEntity "
    "WHEN OLD.recipe IS NOT NULL AND OLD.kind = 'thumbnail' BEGIN "
    SAVORO_HISTORY_NOTE("RecipeEntity", "OLD.recipe") " WHERE EXISTS (SELECT 1 FROM RecipeEntity WHERE pk = OLD.recipe); END",
};
#undef SAVORO_HISTORY_NOTE

// Version 4: the full-text index of folded names and ingredient lines (SearchTextIndex),
// filled from the stored texts.

// Version 5: the recipes' source addresses, so that the Discover save control's look-up
// of a page's address after every store change is a search (SourceUrlLookup), not a pass
// over every recipe.
const char *const version5[] = {
    "CREATE INDEX RecipeEntity_url ON RecipeEntity(url)",
};

// One step of the upgrade. The lists have different lengths, so each entry carries its own count.
// An entry's position is the version it starts from: new steps go at the end, because inserting or
// reordering entries would make existing stores skip a step or run the wrong one.
struct Migration
{
    // Borrowed, not owned: nothing here frees the array, so it has to outlive the table.
    const char *const *statements;
    std::size_t count;
};

// migrations[n] takes a store from version n to version n + 1.
const Migration migrations[] = {
    {version1, std::size(version1)},
    {version2, std::size(version2)},
    {version3, std::size(version3)},
    {SearchTextIndex::statements(), SearchTextIndex::statementCount()},
    {version5, std::size(version5)},
};

// Both codes carry the store's own number instead of a SQLite result, so a caller can tell this
// refusal from a database failure. A file at version 6 opened by a build that knows 5 gives the
// text "schema 6, this build knows 5".
SqliteError newerVersionError(qint64 found)
{
    SqliteError error;
    error.code = error.extendedCode = newerVersionErrorCode;
    error.message = QStringLiteral("the store was written by a newer version (schema %1, this build knows %2)")
                        .arg(found)
                        .arg(currentVersion());
    error.context = QStringLiteral("migrate");
    return error;
}

// Executes the statements in array order, which matters because later ones refer to tables made by
// earlier ones. It stops at the first failure without undoing what has already run, so it must be
// called inside an open transaction.
[[nodiscard]] std::optional<SqliteError> runMigration(SqliteDatabase &database, const Migration &migration)
{
    for (std::size_t i = 0; i < migration.count; ++i) {
        if (auto error = database.exec(QString::fromUtf8(migration.statements[i])))
            return error;
    }
    return std::nullopt;
}

// The store's own identifier, the authority part of its object URIs.
[[nodiscard]] std::optional<SqliteError> writeStoreIdentifier(SqliteDatabase &database)
{
    // The key column is the table's primary key, so a second insert for the same store fails
    // instead of replacing an identifier that existing object URIs may already contain.
    SqliteStatement insert = database.prepare(
        QStringLiteral("INSERT INTO StoreMetadata(key, value) VALUES ('storeIdentifier', ?)"));
    insert.bind(1, UuidText::toText(QUuid::createUuid()));
    return insert.run();
}

} // namespace

// Derived from the table, so adding a migration raises the version by itself: five entries give
// version 5, and the last one, migrations[4], leads from 4 to 5.
int currentVersion()
{
    return int(std::size(migrations));
}

// Passes just one version. With 5 as the current version, a file at 6 gets the newer-version
// error, a file at 4 gets the read-only error below, and 5 gives nullopt. It starts no transaction
// and writes nothing.
std::optional<SqliteError> requireCurrent(SqliteDatabase &database)
{
    const auto version = database.userVersion();
    // An unreadable version is reported as an error and not taken for 0, the number of a file that
    // has no schema yet.
    if (!version)
        return database.lastError(QStringLiteral("read schema version"));
    if (*version > currentVersion())
        return newerVersionError(*version);
    if (*version < currentVersion()) {
        SqliteError error;
        // A reading connection cannot run the missing steps itself, which is why the mismatch is
        // expressed as a read-only failure. Another connection has to call migrate() first.
        error.code = error.extendedCode = 8; // SQLITE_READONLY
        error.message = QStringLiteral("the store is at schema version %1, not yet brought to %2 by the app")
                            .arg(QString::number(*version), QString::number(currentVersion()));
        error.context = QStringLiteral("read schema version");
        return error;
    }
    return std::nullopt;
}

// Checks the version twice: once without a lock, to settle the common cases cheaply, and once
// inside the transaction, where the number can no longer change under it. Only the second reading
// decides which steps run.
[[nodiscard]] std::optional<SqliteError> migrate(SqliteDatabase &database)
{
    auto version = database.userVersion();
    // Going on as if the version were 0 would run the table-creating statements against a store
    // that may already have those tables.
    if (!version)
        return database.lastError(QStringLiteral("read schema version"));
    if (*version > currentVersion())
        return newerVersionError(*version);
    // The usual case at start: a store that is up to date is opened without taking the write lock,
    // so it does not wait for other programs.
    if (*version == currentVersion())
        return std::nullopt;

    // The error returns below contain no rollback call. The header's promise that a failure
    // changes nothing rests on this object leaving its work uncommitted when it goes out of scope,
    // so it must stay alive until the commit.
    SqliteTransaction transaction(database);
    // Without the transaction no statement may run, since a later failure could then leave the
    // store between two versions.
    if (transaction.beginError())
        return transaction.beginError();
    // Read again under the write lock: another program may have migrated meanwhile.
    version = database.userVersion();
    if (!version)
        return database.lastError(QStringLiteral("read schema version"));
    // The program that held the lock before may have been a newer one, so the upper limit is
    // tested again and not just the lower one.
    if (*version > currentVersion())
        return newerVersionError(*version);
    // The version found is the index of the first step due. A store at 2 runs migrations[2], [3]
    // and [4] and ends at 5; an empty file starts at 0 and runs all five. If another program has
    // just brought the store to 5, the loop does nothing, and the same number is written again and
    // committed.
    for (qint64 step = *version; step < currentVersion(); ++step) {
        if (auto error = runMigration(database, migrations[step]))
            return error;
        // Step 0 creates StoreMetadata, so the identifier can be written only after it, and a
        // store passes through this step once in its life. Later upgrades therefore keep the
        // identifier.
        if (step == 0) {
            if (auto error = writeStoreIdentifier(database))
                return error;
        }
    }
    if (auto error = database.exec(QStringLiteral("PRAGMA user_version = %1").arg(currentVersion())))
        return error;
    // A commit can fail too, for example on a full disk, so its result is the result of the whole
    // migration.
    return transaction.commit();
}

} // namespace StoreSchema
