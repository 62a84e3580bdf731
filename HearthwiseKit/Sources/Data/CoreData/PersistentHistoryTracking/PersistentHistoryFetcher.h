#pragma once

#include "HistoryToken.h"
#include "PersistentHistoryTransaction.h"

#include "Data/CoreData/SqliteError.h"

#include <QList>

#include <optional>
#include <variant>

class SqliteDatabase;

// Reads the history transactions after a token, oldest first, leaving out those of one
// author (the merging program's own writes). Transactions and their changes are read
// in one statement, so a commit meanwhile cannot split a transaction.
struct PersistentHistoryFetcher
{
    SqliteDatabase &fetchContext;
    std::optional<QString> excludedAuthor;
    std::optional<HistoryToken> fromToken;

    [[nodiscard]] std::variant<QList<PersistentHistoryTransaction>, SqliteError> fetch() const;

    // The number of the newest transaction; 0 for a store without history.
    [[nodiscard]] static std::variant<qint64, SqliteError> lastTransactionNumber(SqliteDatabase &database);
};
