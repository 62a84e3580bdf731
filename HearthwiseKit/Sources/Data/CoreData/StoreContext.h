#pragma once

#include "SqliteDatabase.h"

#include <QString>

#include <functional>
#include <optional>
#include <variant>

// One connection to the store with the name and transaction author of the program
// that uses it. A context is used by one thread at a time. Writes go through write(),
// which holds the write lock for the whole change and tells the other connections and
// programs when it committed.
class StoreContext
{
public:
    // `didCommit` runs after every commit of write(), on the writing thread.
    StoreContext(QString name, QString transactionAuthor, QString storeLocation, std::function<void()> didCommit);

    [[nodiscard]] std::optional<SqliteError> open();
    // Opens the connection for reading only: it writes nothing, and closing it neither
    // checkpoints nor removes the write-ahead log, which a writer does in its own time.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    const QString &name() const { return m_name; }
    const QString &transactionAuthor() const { return m_transactionAuthor; }
    SqliteDatabase &database() { return m_database; }

    // Runs `change` in one immediate transaction; commits when it returns no error,
    // rolls back otherwise. The changed recipes and categories are recorded in the
    // store's history under this context's author, in the same transaction. The
    // store's change notice is touched after a commit.
    [[nodiscard]] std::optional<SqliteError> write(const std::function<std::optional<SqliteError>(SqliteDatabase &)> &change);

    // As write(), but a change that altered no row is rolled back instead of committed:
    // true when it committed, false when there was nothing to save. `beforeCommit`, when
    // given, runs inside the transaction after a change that altered rows.
    using Change = std::function<std::optional<SqliteError>(SqliteDatabase &)>;
    [[nodiscard]] std::variant<bool, SqliteError> save(const Change &change, const Change &beforeCommit = {});

private:
    QString m_name;
    QString m_transactionAuthor;
    QString m_storeLocation;
    bool m_readOnly = false;
    std::function<void()> m_didCommit;
    SqliteDatabase m_database;
};
