/*
 * Runs one prepared statement: bind values, step through rows, read columns, then reset to use it
 * again. The first failure is kept in the statement, and from then on binds do nothing and steps
 * return Error, so a caller may bind a whole row and check only the step. reset() clears a bind or
 * step failure but not a failed preparation. Column reads copy their data out, so results stay
 * good after the next step.
 */
#include "SqliteStatement.h"

#include <sqlite3.h>

#include "SqliteStatementHandle.h"

#include <atomic>

namespace {

// Shared by statements on all threads. Relaxed order is enough because the count guards no other
// data.
std::atomic<qint64> rowsSteppedInProcess{0};

} // namespace

SqliteStatement::SqliteStatement() = default;
SqliteStatement::~SqliteStatement() = default;
SqliteStatement::SqliteStatement(SqliteStatement &&) noexcept = default;
SqliteStatement &SqliteStatement::operator=(SqliteStatement &&) noexcept = default;

SqliteStatement::SqliteStatement(std::unique_ptr<Handle> handle, SqliteError error)
    : m_handle(std::move(handle))
    , m_error(std::move(error))
{
}

// Any recorded error makes the statement invalid, not only a failed preparation.
bool SqliteStatement::isValid() const
{
    return m_handle && m_handle->statement && m_error.code == SQLITE_OK;
}

void SqliteStatement::recordBindResult(int result, int index)
{
    // The first error wins, since later ones would hide the cause.
    if (result == SQLITE_OK || m_error.code != SQLITE_OK)
        return;
    // The low byte of an extended code is the primary code: 2067 (a unique constraint) gives 2067
    // & 0xFF = 19, SQLITE_CONSTRAINT.
    m_error.code = result & 0xFF;
    m_error.extendedCode = result;
    m_error.message = QString::fromUtf8(sqlite3_errstr(result));
    m_error.context = QStringLiteral("bind %1").arg(index);
}

void SqliteStatement::bind(int index, qint64 value)
{
    if (isValid())
        recordBindResult(sqlite3_bind_int64(m_handle->statement.get(), index, value), index);
}

void SqliteStatement::bind(int index, double value)
{
    if (isValid())
        recordBindResult(sqlite3_bind_double(m_handle->statement.get(), index, value), index);
}

void SqliteStatement::bind(int index, const QString &value)
{
    if (!isValid())
        return;
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, as utf8 is gone before the statement is
    // stepped.
    recordBindResult(sqlite3_bind_text64(m_handle->statement.get(), index, utf8.constData(),
                         sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8),
        index);
}

void SqliteStatement::bind(int index, const QByteArray &value)
{
    if (!isValid())
        return;
    // A null QByteArray binds NULL; an empty one binds an empty blob.
    if (value.isNull()) {
        bindNull(index);
        return;
    }
    recordBindResult(sqlite3_bind_blob64(m_handle->statement.get(), index, value.constData(),
                         sqlite3_uint64(value.size()), SQLITE_TRANSIENT),
        index);
}

void SqliteStatement::bindNull(int index)
{
    if (isValid())
        recordBindResult(sqlite3_bind_null(m_handle->statement.get(), index), index);
}

void SqliteStatement::bind(int index, const SqlValue &value)
{
    std::visit(
        [&](const auto &v) {
            // Chosen at compile time, so bind() is never called with a nullptr; the other
            // alternatives go to their typed overloads.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::nullptr_t>)
                bindNull(index);
            else
                bind(index, v);
        },
        value);
}

void SqliteStatement::bindAll(const std::vector<SqlValue> &values)
{
    // Element 0 goes to parameter 1. Parameters beyond the end of the list keep what they had,
    // which is NULL after a reset.
    for (std::size_t i = 0; i < values.size(); ++i)
        bind(int(i) + 1, values[i]);
}

// On Row the columns can be read until the next step or reset. On Error the failure is stored with
// the statement's SQL as context.
SqliteStatement::Step SqliteStatement::step()
{
    if (!isValid())
        return Step::Error;
    const int result = sqlite3_step(m_handle->statement.get());
    if (result == SQLITE_ROW) {
        rowsSteppedInProcess.fetch_add(1, std::memory_order_relaxed);
        return Step::Row;
    }
    if (result == SQLITE_DONE)
        return Step::Done;
    m_error.code = result & 0xFF;
    m_error.extendedCode = sqlite3_extended_errcode(m_handle->db);
    m_error.message = QString::fromUtf8(sqlite3_errmsg(m_handle->db));
    m_error.context = QString::fromUtf8(sqlite3_sql(m_handle->statement.get()));
    return Step::Error;
}

qint64 SqliteStatement::rowsStepped()
{
    return rowsSteppedInProcess.load(std::memory_order_relaxed);
}

std::optional<SqliteError> SqliteStatement::run()
{
    // Rows are stepped over unread, so statements that return some also run to their end.
    return forEachRow([](const SqliteStatement &) {});
}

std::optional<SqliteError> SqliteStatement::forEachRow(const std::function<void(const SqliteStatement &)> &row)
{
    for (;;) {
        switch (step()) {
        case Step::Row:
            row(*this);
            // Continues the outer loop, not the switch; the other two cases leave the method.
            continue;
        case Step::Done:
            return std::nullopt;
        case Step::Error:
            return m_error;
        }
    }
}

void SqliteStatement::reset()
{
    // A statement that never compiled returns here and so keeps its preparation error.
    if (!m_handle || !m_handle->statement)
        return;
    sqlite3_reset(m_handle->statement.get());
    // sqlite3_reset alone keeps the bound values. Clearing them makes a forgotten parameter NULL
    // instead of the previous row's value.
    sqlite3_clear_bindings(m_handle->statement.get());
    m_error = {};
}

// The column readers need a statement whose last step() returned Row; they do not check this
// themselves.
bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_handle->statement.get(), column) == SQLITE_NULL;
}

// NULL reads as 0 here, so ask isNull() first where the difference matters.
qint64 SqliteStatement::int64(int column) const
{
    return sqlite3_column_int64(m_handle->statement.get(), column);
}

double SqliteStatement::real(int column) const
{
    return sqlite3_column_double(m_handle->statement.get(), column);
}

QString SqliteStatement::text(int column) const
{
    // Text first, size second: the first call may convert the value, and the size must match the
    // result. NULL gives an empty string; optionalText() tells the two apart.
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_handle->statement.get(), column));
    const int size = sqlite3_column_bytes(m_handle->statement.get(), column);
    return QString::fromUtf8(data, size);
}

std::optional<QString> SqliteStatement::optionalText(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return text(column);
}

QByteArray SqliteStatement::blob(int column) const
{
    const void *data = sqlite3_column_blob(m_handle->statement.get(), column);
    const int size = sqlite3_column_bytes(m_handle->statement.get(), column);
    // SQLite returns no pointer for an empty blob as well as for NULL. An empty blob becomes a
    // non-null empty array, which bind() stores as an empty blob again.
    if (!data)
        return size == 0 && !isNull(column) ? QByteArray("") : QByteArray();
    return QByteArray(static_cast<const char *>(data), size);
}

std::optional<QByteArray> SqliteStatement::optionalBlob(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return blob(column);
}

// For text this is the length in UTF-8 bytes, not characters: "café" gives 5.
int SqliteStatement::columnBytes(int column) const
{
    return sqlite3_column_bytes(m_handle->statement.get(), column);
}
