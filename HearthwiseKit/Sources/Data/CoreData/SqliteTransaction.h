#pragma once

#include "SqliteError.h"

#include <optional>

class SqliteDatabase;

// A transaction that rolls back on destruction unless committed. A write transaction is
// taken with BEGIN IMMEDIATE, so that the write lock is held from the start and a busy
// store makes the begin wait, not a later statement fail. A read transaction (BEGIN)
// takes no write lock: its reads see one moment of the store while writers go on.
class SqliteTransaction
{
public:
    enum class Kind { write, read };

    explicit SqliteTransaction(SqliteDatabase &database, Kind kind = Kind::write);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction &) = delete;
    SqliteTransaction &operator=(const SqliteTransaction &) = delete;

    // The error of BEGIN, if it failed; then nothing is open and commit() fails.
    const std::optional<SqliteError> &beginError() const { return m_beginError; }
    [[nodiscard]] std::optional<SqliteError> commit();
    void rollback();

private:
    SqliteDatabase &m_database;
    std::optional<SqliteError> m_beginError;
    bool m_open = false;
};
