/*
 * Reads the target's token, fetches what came after it, folds duplicates in one write and then
 * stores the new token. The token moves after the write has succeeded, so a failure or a stop in
 * between makes the same transactions come again instead of being skipped. An empty fetch returns
 * early, without a write, a token change or a widget reload.
 */
#include "PersistentHistoryMerger.h"

#include "DeduplicationPasses.h"
#include "HistoryToken.h"
#include "PersistentHistoryFetcher.h"

#include "Data/CoreData/StoreContext.h"
#include "Data/CoreData/StoreLog.h"
#include "Widgets/WidgetCenter.h"

std::variant<QList<PersistentHistoryTransaction>, SqliteError> PersistentHistoryMerger::merge() const
{
    auto token = HistoryToken::lastHistoryToken(userDefaults, targetIdentifier);
    if (token && token->storeIdentifier != storeIdentifier)
        token.reset(); // left from a store that was deleted: its numbers mean nothing here
    // A context without an author excludes nobody, so the fetch then returns the transactions of
    // all authors.
    const QString author = backgroundContext.transactionAuthor();
    PersistentHistoryFetcher fetcher{backgroundContext.database(),
        author.isEmpty() ? std::nullopt : std::optional<QString>(author), token};
    auto fetched = fetcher.fetch();
    if (const auto *error = std::get_if<SqliteError>(&fetched))
        return *error;
    const auto &transactions = std::get<QList<PersistentHistoryTransaction>>(fetched);
    if (transactions.isEmpty()) {
        StoreLog::debug(QStringLiteral("No history transactions found to merge for target ") + targetIdentifier);
        return transactions;
    }
    StoreLog::info(QStringLiteral("Merging %1 persistent history transactions for target %2")
                       .arg(QString::number(transactions.size()), targetIdentifier));
    const auto saveError = backgroundContext.write([&](SqliteDatabase &database) -> std::optional<SqliteError> {
        DeduplicationPasses::run(database, storeIdentifier, transactions);
        return std::nullopt;
    });
    if (saveError)
        return *saveError;
    // The fetch is ordered by number, so the last transaction has the highest: after merging 42,
    // 43 and 45 the token becomes 45.
    const PersistentHistoryTransaction &last = transactions.last();
    // A suite that refuses the value keeps the old token: the same transactions come
    // again, and merging them twice changes nothing.
    if (!HistoryToken::setLastHistoryToken(userDefaults, HistoryToken{last.number, last.timestamp, storeIdentifier},
            targetIdentifier))
        StoreLog::error(QStringLiteral("Cannot keep the history token for target ") + targetIdentifier);
    WidgetCenter::shared().reloadAllTimelines();
    return transactions;
}
