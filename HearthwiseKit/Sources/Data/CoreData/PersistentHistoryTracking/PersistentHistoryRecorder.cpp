/*
 * Closes a write's history by giving its pending changes a numbered transaction. Changes with
 * transaction number 0 are the pending ones; closeTransaction() inserts the transaction row and
 * then moves them to its number. The time comes from a replaceable clock guarded by a mutex, as it
 * may be read and set on different threads.
 */
#include "PersistentHistoryRecorder.h"

#include "Data/CoreData/SqliteDatabase.h"
#include "Data/CoreData/StoreValues.h"

#include <mutex>

namespace PersistentHistoryRecorder {

namespace {

std::mutex clockMutex;
std::function<QDateTime()> &clock()
{
    static std::function<QDateTime()> current = [] { return QDateTime::currentDateTimeUtc(); };
    return current;
}

QDateTime now()
{
    std::lock_guard lock(clockMutex);
    return clock()();
}

} // namespace

void setClock(std::function<QDateTime()> newClock)
{
    std::lock_guard lock(clockMutex);
    // An empty function brings back the system clock in UTC.
    clock() = newClock ? std::move(newClock) : [] { return QDateTime::currentDateTimeUtc(); };
}

[[nodiscard]] std::optional<SqliteError> closeTransaction(SqliteDatabase &database, const QString &author,
    const QString &contextName)
{
    SqliteStatement pending = database.prepare(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM HistoryChange WHERE transactionNumber = 0)"));
    if (pending.step() != SqliteStatement::Step::Row)
        return pending.error();
    if (pending.int64(0) == 0)
        return std::nullopt;
    SqliteStatement transaction = database.prepare(
        QStringLiteral("INSERT INTO HistoryTransaction(author, contextName, timestamp) VALUES (?, ?, ?)"));
    transaction.bind(1, author);
    transaction.bind(2, contextName);
    transaction.bind(3, StoreValues::dateSeconds(now()));
    if (auto error = transaction.run())
        return error;
    SqliteStatement changes = database.prepare(
        QStringLiteral("UPDATE HistoryChange SET transactionNumber = ? WHERE transactionNumber = 0"));
    // The row id is that of the transaction just inserted, so no other insert may come between the
    // two statements. Afterwards no change is left at 0 for the next write to pick up.
    changes.bind(1, database.lastInsertRowId());
    return changes.run();
}

} // namespace PersistentHistoryRecorder
