#pragma once

#include "SqliteError.h"
#include "SqliteStatement.h"

#include <QString>

#include <memory>
#include <optional>

// One owned SQLite connection. Opening sets the store's connection rules: write-ahead
// log (files only), a busy time-out so that several programs can share the file,
// foreign keys on, and the text-folding function the folded columns are made with.
// A file that may be read but not written is refused when opened for writing.
// A connection is used by one thread at a time.
class SqliteDatabase
{
public:
    enum class Mode { ReadWriteCreate, ReadOnly };

    SqliteDatabase();
    ~SqliteDatabase();
    SqliteDatabase(SqliteDatabase &&) noexcept;
    SqliteDatabase &operator=(SqliteDatabase &&) noexcept;

    // `location` is a file path or an SQLite "file:" URI (used for shared in-memory stores).
    // A file that this open creates gets pages of `newFilePageSize` bytes (0: SQLite's
    // default); an existing file keeps the page size it was made with.
    [[nodiscard]] std::optional<SqliteError> open(const QString &location, Mode mode = Mode::ReadWriteCreate,
        int newFilePageSize = 0);
    void close();
    bool isOpen() const;
    // Whether `location` names a database that lives in this process's memory.
    static bool isInMemory(const QString &location);
    QString location() const { return m_location; }

    [[nodiscard]] std::optional<SqliteError> exec(const QString &sql);
    // The library's quick integrity check, which reads every page once: nothing when
    // the file is sound, otherwise its first findings. It reads through a memory map of
    // the file, which is taken down again after it unless `map` is kept: for a
    // connection closed right after, whose close then takes it down (tens of
    // milliseconds for a large file, which a caller may spend on another thread).
    enum class CheckMap { released, kept };
    [[nodiscard]] std::optional<SqliteError> quickCheck(CheckMap map = CheckMap::released);
    SqliteStatement prepare(const QString &sql);

    qint64 lastInsertRowId() const;
    int changes() const;
    // Rows inserted, changed or deleted through this connection since it was opened.
    qint64 totalChanges() const;
    // Changes whenever another connection (of any process) committed since the last call.
    qint64 dataVersion();
    [[nodiscard]] std::optional<qint64> userVersion();
    SqliteError lastError(const QString &context) const;

    static constexpr int busyTimeoutMilliseconds = 5000;

private:
    struct Handle;
    std::unique_ptr<Handle> m_handle;
    QString m_location;
};
