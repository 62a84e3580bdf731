/*
 * Finds a recipe by source address: the bound text takes the form StoreValues gives it, and no row
 * gives nullopt.
 */
#include "SourceUrlLookup.h"

#include "SqliteDatabase.h"
#include "StoreValues.h"

namespace SourceUrlLookup {

QString sql()
{
    // Ordering by pk makes the lowest key win when several recipes share an address.
    return QStringLiteral("SELECT id FROM RecipeEntity WHERE url = ? ORDER BY pk LIMIT 1");
}

std::optional<QUuid> find(SqliteDatabase &database, const QUrl &url)
{
    SqliteStatement statement = database.prepare(sql());
    statement.bind(1, StoreValues::urlText(url));
    if (statement.step() != SqliteStatement::Step::Row)
        return std::nullopt;
    return StoreValues::uuid(statement, 0);
}

} // namespace SourceUrlLookup
