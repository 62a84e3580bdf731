/*
 * Loads history as a flat join of transactions and changes, and folds the rows back into one
 * object per transaction. The folding relies on the statement's order: rows of one transaction
 * stand together, and its changes follow their primary key.
 */
#include "PersistentHistoryFetcher.h"

#include "Data/CoreData/SqliteDatabase.h"
#include "Data/CoreData/StoreValues.h"

std::variant<QList<PersistentHistoryTransaction>, SqliteError> PersistentHistoryFetcher::fetch() const
{
    // The left join keeps a transaction without changes as one row of NULL change columns. A NULL
    // second parameter switches the author condition off.
    SqliteStatement statement = fetchContext.prepare(QStringLiteral(
        "SELECT t.number, t.author, t.contextName, t.timestamp, c.changeType, c.entityName, c.objectKey "
        "FROM HistoryTransaction AS t LEFT JOIN HistoryChange AS c ON c.transactionNumber = t.number "
        "WHERE t.number > ? AND (? IS NULL OR t.author <> ?) ORDER BY t.number, c.pk"));
    statement.bind(1, fromToken ? fromToken->token : qint64(0));
    if (excludedAuthor) {
        statement.bind(2, *excludedAuthor);
        statement.bind(3, *excludedAuthor);
    } else {
        statement.bindNull(2);
        statement.bindNull(3);
    }
    QList<PersistentHistoryTransaction> transactions;
    const auto error = statement.forEachRow([&](const SqliteStatement &row) {
        const qint64 number = row.int64(0);
        // A number unlike the last one opens a new transaction: rows numbered 5, 5, 8 give two
        // transactions, the first with two changes.
        if (transactions.isEmpty() || transactions.last().number != number) {
            PersistentHistoryTransaction transaction;
            transaction.number = number;
            transaction.author = row.text(1);
            transaction.contextName = row.text(2);
            transaction.timestamp = StoreValues::date(row, 3).value_or(QDateTime());
            transactions.append(std::move(transaction));
        }
        if (row.isNull(4))
            return;
        PersistentHistoryTransaction::Change change;
        change.changeType = PersistentHistoryTransaction::ChangeType(row.int64(4));
        change.entityName = row.text(5);
        change.objectKey = row.int64(6);
        transactions.last().changes.append(std::move(change));
    });
    if (error)
        return *error;
    return transactions;
}

std::variant<qint64, SqliteError> PersistentHistoryFetcher::lastTransactionNumber(SqliteDatabase &database)
{
    // MAX over an empty table still yields a row, holding NULL, which COALESCE turns into 0; a
    // missing row therefore means an error.
    SqliteStatement statement = database.prepare(QStringLiteral("SELECT COALESCE(MAX(number), 0) FROM HistoryTransaction"));
    if (statement.step() != SqliteStatement::Step::Row)
        return statement.error();
    return statement.int64(0);
}
