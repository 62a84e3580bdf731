#pragma once

#include "SqliteError.h"

#include <optional>

class SqliteDatabase;

// The store's tables and their numbered migrations. The version lives in
// PRAGMA user_version; migrations run in order, each in the same immediate transaction
// as the version bump, so two programs opening an old file at once migrate it once.
// A file written by a newer version of the system is refused and left untouched.
namespace StoreSchema {

// The page size of a new store file. The store is mostly pictures: larger pages keep
// a picture in fewer overflow pages, so reading and checking the file take less time.
// A store made with another page size keeps it (changing it would rewrite the file).
inline constexpr int newStorePageSize = 16384;

// The version this build writes.
int currentVersion();

// Brings the opened database to currentVersion(); on error nothing was changed.
[[nodiscard]] std::optional<SqliteError> migrate(SqliteDatabase &database);

// For a connection that only reads: an error unless the file is at currentVersion().
[[nodiscard]] std::optional<SqliteError> requireCurrent(SqliteDatabase &database);

// The result code of the error for a file from a newer version.
inline constexpr int newerVersionErrorCode = 0x5356; // "SV"

} // namespace StoreSchema
