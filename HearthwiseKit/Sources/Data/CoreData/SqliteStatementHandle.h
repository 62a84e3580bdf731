#pragma once

// Private to the SQLite layer's own .cpp files: what a statement owns.
#include "SqliteStatement.h"

#include <sqlite3.h>

struct SqliteStatement::Handle
{
    sqlite3 *db = nullptr;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> statement{nullptr, sqlite3_finalize};
};
