#include "SqliteDatabase.h"

#include <QScopeGuard>
#include <QStringList>

#include "FoldedText.h"
#include "SqliteStatementHandle.h"

#include <sqlite3.h>

namespace {

// savoro_fold(text): the folded copy of a text, for the stored generated columns.
void foldFunction(sqlite3_context *context, int, sqlite3_value **arguments)
{
    // NULL folds to NULL, so a missing text stays distinct from an empty one in the folded column.
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // The text is fetched before its size: fetching may convert the value to UTF-8, and the byte
    // count must be that of the converted text.
    const auto *data = reinterpret_cast<const char *>(sqlite3_value_text(arguments[0]));
    const int size = sqlite3_value_bytes(arguments[0]);
    const QByteArray folded = FoldedText::fold(QString::fromUtf8(data, size)).toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because folded is destroyed when this function
    // returns.
    sqlite3_result_text64(context, folded.constData(), sqlite3_uint64(folded.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

} // namespace

struct SqliteDatabase::Handle
{
    // sqlite3_close_v2 puts off the real close until the last statement of the connection is
    // finalised, so a SqliteStatement may outlive close() or this object.
    std::unique_ptr<sqlite3, int (*)(sqlite3 *)> db{nullptr, sqlite3_close_v2};
};


// These are defaulted here, where Handle is complete, because unique_ptr needs the full type to
// delete it. A moved-from database has no handle and counts as closed.
SqliteDatabase::SqliteDatabase() = default;
SqliteDatabase::~SqliteDatabase() = default;
SqliteDatabase::SqliteDatabase(SqliteDatabase &&) noexcept = default;
SqliteDatabase &SqliteDatabase::operator=(SqliteDatabase &&) noexcept = default;

// Describes the most recent call on the connection, so call it right after the failure. Without a
// connection it reports SQLITE_MISUSE.
SqliteError SqliteDatabase::lastError(const QString &context) const
{
    SqliteError error;
    sqlite3 *db = m_handle && m_handle->db ? m_handle->db.get() : nullptr;
    error.context = context;
    if (!db) {
        error.code = error.extendedCode = SQLITE_MISUSE;
        error.message = QStringLiteral("database is not open");
        return error;
    }
    error.code = sqlite3_errcode(db);
    error.extendedCode = sqlite3_extended_errcode(db);
    error.message = QString::fromUtf8(sqlite3_errmsg(db));
    return error;
}

// Any connection already held is closed first. The order below matters: the time-out and the
// folding function come before the first statement, and the page size before the journal mode.
std::optional<SqliteError> SqliteDatabase::open(const QString &location, Mode mode, int newFilePageSize)
{
    close();
    m_handle = std::make_unique<Handle>();
    m_location = location;
    // NOMUTEX drops SQLite's own lock around the connection, so callers must keep it to one thread
    // at a time. URI lets "file:" locations carry parameters such as mode=memory.
    const int flags = (mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
        | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    sqlite3 *raw = nullptr;
    const int result = sqlite3_open_v2(location.toUtf8().constData(), &raw, flags, nullptr);
    // SQLite usually returns a connection even when opening fails. It is owned at once, so that it
    // gets closed and its message can still be read.
    m_handle->db.reset(raw);
    if (result != SQLITE_OK) {
        SqliteError error = lastError(QStringLiteral("open ") + location);
        // No connection at all, as when memory runs out: lastError() could only say "not open", so
        // the result code supplies the text.
        if (!raw) {
            error.code = error.extendedCode = result;
            error.message = QString::fromUtf8(sqlite3_errstr(result));
        }
        close();
        return error;
    }
    sqlite3_extended_result_codes(raw, 1);
    if (mode == Mode::ReadWriteCreate && sqlite3_db_readonly(raw, "main") == 1) {
        // SQLite falls back to reading a file it may not write; every save would then
        // fail on its own, long after the store counted as loaded.
        SqliteError error;
        error.code = error.extendedCode = SQLITE_READONLY;
        error.message = QStringLiteral("the store file cannot be written");
        error.context = QStringLiteral("open ") + location;
        close();
        return error;
    }
    sqlite3_busy_timeout(raw, busyTimeoutMilliseconds);
    // Functions belong to one connection, so each open registers it anew. SQLite accepts only
    // deterministic functions in generated columns, and INNOCUOUS allows this one in the schema
    // even where the schema is not trusted.
    sqlite3_create_function_v2(raw, "savoro_fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
        foldFunction, nullptr, nullptr, nullptr);
    // SQLite keeps this setting per connection, not in the file, so it must be repeated at every
    // open.
    if (auto error = exec(QStringLiteral("PRAGMA foreign_keys = ON"))) {
        close();
        return error;
    }
    if (!isInMemory(location) && mode == Mode::ReadWriteCreate) {
        // Only takes effect before the file's first page is written, which switching to
        // the write-ahead log does; on an existing file SQLite ignores it.
        if (newFilePageSize > 0) {
            if (auto error = exec(QStringLiteral("PRAGMA page_size = ") + QString::number(newFilePageSize))) {
                close();
                return error;
            }
        }
        SqliteStatement journal = prepare(QStringLiteral("PRAGMA journal_mode = WAL"));
        if (journal.step() != SqliteStatement::Step::Row) {
            SqliteError error = journal.error();
            close();
            return error;
        }
        // Safe with the write-ahead log: a power cut can lose the last commit, never corrupt.
        if (auto error = exec(QStringLiteral("PRAGMA synchronous = NORMAL"))) {
            close();
            return error;
        }
    }
    return std::nullopt;
}

// Judges by the text alone: "file:recipes?mode=memory&cache=shared" is in memory, while a plain
// path is not, even if it contains "mode=memory", because it lacks the "file:" prefix.
bool SqliteDatabase::isInMemory(const QString &location)
{
    return location == QLatin1String(":memory:")
        || (location.startsWith(QLatin1String("file:"))
            && (location.contains(QLatin1String("mode=memory")) || location.contains(QLatin1String("vfs=memdb"))));
}

void SqliteDatabase::close()
{
    m_handle.reset();
}

std::optional<SqliteError> SqliteDatabase::quickCheck(CheckMap map)
{
    // The check reads every page of the file once; through a memory map it reads
    // them in half the time of one read call a page. The map is for the check
    // alone: the connection's own reads and writes go on without one.
    static_cast<void>(prepare(QStringLiteral("PRAGMA mmap_size = 2147418112")).step());
    // The guard is declared before the check statement, so the statement is finalised first and
    // the map is released afterwards, on the error returns too.
    const auto unmap = qScopeGuard([this, map] {
        if (map == CheckMap::released)
            static_cast<void>(prepare(QStringLiteral("PRAGMA mmap_size = 0")).step());
    });
    // The argument stops the check after eight findings. A sound file yields the single row "ok",
    // which is not collected.
    SqliteStatement check = prepare(QStringLiteral("PRAGMA quick_check(8)"));
    QStringList findings;
    SqliteStatement::Step step;
    while ((step = check.step()) == SqliteStatement::Step::Row) {
        const QString finding = check.text(0);
        if (finding != QLatin1String("ok"))
            findings << finding;
    }
    // The check itself failed to run to its end; this is reported as its own error, not as damage.
    if (step == SqliteStatement::Step::Error)
        return check.error();
    if (findings.isEmpty())
        return std::nullopt;
    SqliteError error;
    error.code = error.extendedCode = SQLITE_CORRUPT;
    error.message = QStringLiteral("the store file is damaged: ") + findings.join(QStringLiteral("; "));
    error.context = QStringLiteral("PRAGMA quick_check ") + m_location;
    return error;
}

bool SqliteDatabase::isOpen() const
{
    return m_handle && m_handle->db;
}

// Runs every statement in the text, separated by semicolons, up to the first failure; rows are
// discarded.
std::optional<SqliteError> SqliteDatabase::exec(const QString &sql)
{
    if (!isOpen())
        return lastError(sql);
    char *message = nullptr;
    const int result = sqlite3_exec(m_handle->db.get(), sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (result == SQLITE_OK)
        return std::nullopt;
    SqliteError error = lastError(sql);
    // SQLite allocates this message, and it must be given back with sqlite3_free.
    if (message) {
        error.message = QString::fromUtf8(message);
        sqlite3_free(message);
    }
    return error;
}

// Never fails by itself: the returned statement holds the error, and its first step reports it.
// Only the first statement in the text is compiled; anything after it is ignored.
SqliteStatement SqliteDatabase::prepare(const QString &sql)
{
    auto handle = std::make_unique<SqliteStatement::Handle>();
    if (!isOpen())
        return SqliteStatement(std::move(handle), lastError(QStringLiteral("prepare ") + sql));
    handle->db = m_handle->db.get();
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt *raw = nullptr;
    const int result = sqlite3_prepare_v2(handle->db, utf8.constData(), int(utf8.size()), &raw, nullptr);
    handle->statement.reset(raw);
    // Text with nothing but blanks or comments compiles without an error but yields no statement.
    // It is turned into SQLITE_MISUSE, since a code of SQLITE_OK would read as success.
    if (result != SQLITE_OK || !raw) {
        SqliteError error = lastError(QStringLiteral("prepare ") + sql);
        if (error.code == SQLITE_OK)
            error.code = error.extendedCode = SQLITE_MISUSE, error.message = QStringLiteral("empty statement");
        handle->statement.reset();
        return SqliteStatement(std::move(handle), error);
    }
    return SqliteStatement(std::move(handle), SqliteError{});
}

qint64 SqliteDatabase::lastInsertRowId() const
{
    return isOpen() ? sqlite3_last_insert_rowid(m_handle->db.get()) : 0;
}

// Counts only the rows the latest finished INSERT, UPDATE or DELETE changed directly, not those
// its triggers changed.
int SqliteDatabase::changes() const
{
    return isOpen() ? sqlite3_changes(m_handle->db.get()) : 0;
}

// Unlike changes(), this running total includes rows changed by triggers and foreign key actions.
// Compare two readings to learn whether anything happened between them.
qint64 SqliteDatabase::totalChanges() const
{
    return isOpen() ? sqlite3_total_changes64(m_handle->db.get()) : 0;
}

// Commits made through this same connection do not move the number. A failed read gives -1.
qint64 SqliteDatabase::dataVersion()
{
    SqliteStatement statement = prepare(QStringLiteral("PRAGMA data_version"));
    return statement.step() == SqliteStatement::Step::Row ? statement.int64(0) : -1;
}

// nullopt marks a failed read, which differs from 0, the version of a file that never had one set.
std::optional<qint64> SqliteDatabase::userVersion()
{
    SqliteStatement statement = prepare(QStringLiteral("PRAGMA user_version"));
    if (statement.step() != SqliteStatement::Step::Row)
        return std::nullopt;
    return statement.int64(0);
}
