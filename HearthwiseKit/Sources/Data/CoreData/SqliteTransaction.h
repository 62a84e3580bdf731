#pragma once

#include "SqliteError.h"

#include <optional>

class SqliteDatabase;

// A write transaction taken with BEGIN IMMEDIATE, so that the write lock is held from
// the start and a busy store makes the begin wait, not a later statement fail. Rolls
// back on destruction unless committed.
class SqliteTransaction
{
public:
    explicit SqliteTransaction(SqliteDatabase &database);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction &) = delete;
    SqliteTransaction &operator=(const SqliteTransaction &) = delete;

    // The error of BEGIN, if it failed; then nothing is open and commit() fails.
    const std::optional<SqliteError> &beginError() const { return m_beginError; }
    std::optional<SqliteError> commit();
    void rollback();

private:
    SqliteDatabase &m_database;
    std::optional<SqliteError> m_beginError;
    bool m_open = false;
};
