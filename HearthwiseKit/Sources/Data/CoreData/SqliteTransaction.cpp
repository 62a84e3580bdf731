/*
 * Ties a transaction to a scope: the constructor begins it, and the destructor undoes it unless
 * commit() succeeded. The database must outlive the object.
 */
#include "SqliteTransaction.h"

#include "SqliteDatabase.h"

SqliteTransaction::SqliteTransaction(SqliteDatabase &database, Kind kind)
    : m_database(database)
{
    m_beginError = m_database.exec(kind == Kind::write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    m_open = !m_beginError;
}

SqliteTransaction::~SqliteTransaction()
{
    rollback();
}

std::optional<SqliteError> SqliteTransaction::commit()
{
    if (!m_open)
        return m_beginError ? m_beginError : m_database.lastError(QStringLiteral("COMMIT without transaction"));
    // After a failed COMMIT the transaction still counts as open, so the caller may try again or
    // let the destructor roll back.
    auto error = m_database.exec(QStringLiteral("COMMIT"));
    if (!error)
        m_open = false;
    return error;
}

void SqliteTransaction::rollback()
{
    if (!m_open)
        return;
    // A failed rollback leaves nothing to undo: SQLite has already ended the transaction.
    static_cast<void>(m_database.exec(QStringLiteral("ROLLBACK")));
    m_open = false;
}
