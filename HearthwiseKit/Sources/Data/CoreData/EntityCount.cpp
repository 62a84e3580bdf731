/*
 * Compiles a request into a count statement, runs it and returns the number, or the compile or
 * database error in its place.
 */
#include "EntityCount.h"

#include "QueryCompiler.h"
#include "SqliteDatabase.h"

namespace EntityCount {

[[nodiscard]] std::variant<qint64, SqliteError> count(SqliteDatabase &database, const FetchRequest &request)
{
    auto compiled = QueryCompiler::compile(request);
    if (const QString *problem = std::get_if<QString>(&compiled))
        return QueryCompiler::asError(*problem);
    const CompiledQuery &query = std::get<CompiledQuery>(compiled);
    SqliteStatement statement = database.prepare(query.countSql());
    statement.bindAll(query.countArguments());
    // Anything but a row is treated as failure, so zero matches must arrive as a row holding 0.
    if (statement.step() != SqliteStatement::Step::Row)
        return statement.error();
    return statement.int64(0);
}

} // namespace EntityCount
