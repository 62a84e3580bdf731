/*
 * Runs a caller's change inside one write transaction, adds the history record, commits, and then
 * calls the commit callback. An early return leaves the undoing to the transaction's destructor.
 * The change must not begin a transaction of its own, because SQLite does not nest them.
 */
#include "StoreContext.h"

#include "SqliteTransaction.h"
#include "StoreSchema.h"

#include "PersistentHistoryTracking/PersistentHistoryRecorder.h"

StoreContext::StoreContext(QString name, QString transactionAuthor, QString storeLocation, std::function<void()> didCommit)
    : m_name(std::move(name))
    , m_transactionAuthor(std::move(transactionAuthor))
    , m_storeLocation(std::move(storeLocation))
    , m_didCommit(std::move(didCommit))
{
}

std::optional<SqliteError> StoreContext::open()
{
    // The mode is read here, so setReadOnly() has an effect only before open().
    return m_database.open(m_storeLocation,
        m_readOnly ? SqliteDatabase::Mode::ReadOnly : SqliteDatabase::Mode::ReadWriteCreate, StoreSchema::newStorePageSize);
}

std::optional<SqliteError> StoreContext::write(
    const std::function<std::optional<SqliteError>(SqliteDatabase &)> &change)
{
    SqliteTransaction transaction(m_database);
    if (transaction.beginError())
        return transaction.beginError();
    if (auto error = change(m_database))
        return error;
    // Recorded before the commit, so the change and its history are stored together or not at all.
    if (auto error = PersistentHistoryRecorder::closeTransaction(m_database, m_transactionAuthor, m_name))
        return error;
    if (auto error = transaction.commit())
        return error;
    if (m_didCommit)
        m_didCommit();
    return std::nullopt;
}

std::variant<bool, SqliteError> StoreContext::save(const Change &change, const Change &beforeCommit)
{
    SqliteTransaction transaction(m_database);
    if (transaction.beginError())
        return *transaction.beginError();
    // The total runs since the connection opened, so only the difference counts: 40 before and 40
    // after means no row was altered.
    const qint64 before = m_database.totalChanges();
    if (auto error = change(m_database))
        return *error;
    if (m_database.totalChanges() == before)
        return false; // rolled back by the transaction: nothing to save
    // Runs after the test above, so its own writes cannot turn an empty change into a commit.
    if (beforeCommit) {
        if (auto error = beforeCommit(m_database))
            return *error;
    }
    if (auto error = PersistentHistoryRecorder::closeTransaction(m_database, m_transactionAuthor, m_name))
        return *error;
    if (auto error = transaction.commit())
        return *error;
    // Reached only after a successful commit, so listeners that look again find the new data.
    if (m_didCommit)
        m_didCommit();
    return true;
}
