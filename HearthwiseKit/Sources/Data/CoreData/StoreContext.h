#pragma once

#include "SqliteDatabase.h"

#include <QString>

#include <functional>
#include <optional>

// One connection to the store with the name and transaction author of the program
// that uses it. A context is used by one thread at a time. Writes go through write(),
// which holds the write lock for the whole change and tells the other connections and
// programs when it committed.
class StoreContext
{
public:
    // `didCommit` runs after every commit of write(), on the writing thread.
    StoreContext(QString name, QString transactionAuthor, QString storeLocation, std::function<void()> didCommit);

    std::optional<SqliteError> open();

    const QString &name() const { return m_name; }
    const QString &transactionAuthor() const { return m_transactionAuthor; }
    SqliteDatabase &database() { return m_database; }

    // Runs `change` in one immediate transaction; commits when it returns no error,
    // rolls back otherwise. The store's change notice is touched after a commit.
    std::optional<SqliteError> write(const std::function<std::optional<SqliteError>(SqliteDatabase &)> &change);

private:
    QString m_name;
    QString m_transactionAuthor;
    QString m_storeLocation;
    std::function<void()> m_didCommit;
    SqliteDatabase m_database;
};
