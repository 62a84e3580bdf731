#pragma once

#include "SearchableItem.h"

#include "Data/CoreData/PersistentHistoryTracking/HistoryToken.h"
#include "Data/CoreData/SqliteDatabase.h"

#include <QList>
#include <QStringList>

#include <optional>
#include <variant>

// The search index: an SQLite file with a full-text (FTS5) table over the items' names,
// descriptions, keywords and text, beside the attributes a hit shows. It also keeps how
// far it has followed the store's history, changed in the same transaction as the
// items, so the index and its token never disagree.
class SearchIndex
{
public:
    [[nodiscard]] std::optional<SqliteError> open(const QString &path, SqliteDatabase::Mode mode = SqliteDatabase::Mode::ReadWriteCreate);
    bool isOpen() const { return m_database.isOpen(); }

    // Adds the items, replacing those with the same identifiers, removes the identifiers
    // in `removed`, and stores `token` (none removes it), all in one transaction.
    [[nodiscard]] std::optional<SqliteError> update(const QList<SearchableItem> &items, const QStringList &removed,
        const std::optional<HistoryToken> &token);
    [[nodiscard]] std::optional<SqliteError> deleteAllSearchableItems();

    [[nodiscard]] std::variant<std::optional<HistoryToken>, SqliteError> token();
    std::variant<std::optional<SearchableItem>, SqliteError> item(const QString &uniqueIdentifier);
    // The identifiers of the items matching every word of `text` (each also as the start
    // of a longer word), best first. The text is only ever data of the query.
    [[nodiscard]] std::variant<QStringList, SqliteError> search(const QString &text, int limit = 50);

    // The words of `text` as a full-text query: each word quoted (quotes doubled) and
    // matched as a prefix, all required. Empty for a text without words.
    static QString matchExpression(const QString &text);

private:
    [[nodiscard]] static std::optional<SqliteError> create(const QString &path);
    std::optional<SqliteError> remove(const QString &uniqueIdentifier);
    [[nodiscard]] std::optional<SqliteError> insert(const SearchableItem &item);

    SqliteDatabase m_database;
};
