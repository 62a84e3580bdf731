#pragma once

#include "SqliteError.h"

#include "Model/FetchRequest.h"

#include <variant>

class SqliteDatabase;

// Counting what a store query selects (category counts, the number of all recipes).
namespace EntityCount {

[[nodiscard]] std::variant<qint64, SqliteError> count(SqliteDatabase &database, const FetchRequest &request);

} // namespace EntityCount
