#pragma once

#include "Data/CoreData/SqliteError.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class SqliteDatabase;

// Gives the changes that the store's triggers noted during a write their transaction:
// one numbered row with the writer's author, context name and time, inside the same
// SQLite transaction as the changes, so history and data commit or roll back together.
// A write that changed no recipe or category records no transaction.
namespace PersistentHistoryRecorder {

[[nodiscard]] std::optional<SqliteError> closeTransaction(SqliteDatabase &database, const QString &author,
    const QString &contextName);

// The clock that stamps transactions; the stamp is for people reading the history,
// merging goes by transaction number. Tests set it back to show that.
void setClock(std::function<QDateTime()> clock);

} // namespace PersistentHistoryRecorder
