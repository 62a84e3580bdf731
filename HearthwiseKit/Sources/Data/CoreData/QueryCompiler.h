#pragma once

#include "CompiledQuery.h"
#include "SqliteError.h"

#include "Model/FetchRequest.h"

#include <QString>

#include <optional>
#include <variant>

// Turns a store query description into SQL over the store's tables. Every value of the
// description (ingredient texts, identifiers, numbers) becomes a bound parameter; only
// the store's own table and column names are written into the SQL. Text matching
// compares folded copies with instr(), so no character of the text has a meaning.
namespace QueryCompiler {

// The error text says which part of the description the store cannot run.
[[nodiscard]] std::variant<CompiledQuery, QString> compile(const FetchRequest &request);

// A description the store cannot run, as the error of the read that asked for it.
SqliteError asError(const QString &problem);

} // namespace QueryCompiler
