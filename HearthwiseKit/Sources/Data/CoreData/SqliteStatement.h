#pragma once

#include "SqlValue.h"
#include "SqliteError.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class SqliteDatabase;

// One prepared statement, owned; finalised on destruction. Binds are typed and
// 1-based as in SQLite; columns are 0-based. A statement that failed to prepare
// stays invalid and reports the preparation error from every step.
class SqliteStatement
{
public:
    enum class Step { Row, Done, Error };

    SqliteStatement();
    ~SqliteStatement();
    SqliteStatement(SqliteStatement &&) noexcept;
    SqliteStatement &operator=(SqliteStatement &&) noexcept;

    bool isValid() const;
    const SqliteError &error() const { return m_error; }

    void bind(int index, qint64 value);
    void bind(int index, int value) { bind(index, qint64(value)); }
    void bind(int index, bool value) { bind(index, qint64(value ? 1 : 0)); }
    void bind(int index, double value);
    void bind(int index, const QString &value);
    void bind(int index, const QByteArray &value);
    void bindNull(int index);
    void bind(int index, const SqlValue &value);
    void bindAll(const std::vector<SqlValue> &values);

    Step step();
    // Steps to the end; the error of the first failing step, if any.
    [[nodiscard]] std::optional<SqliteError> run();
    // Steps through every row, handing each to `row`; the error that stopped it, if any.
    [[nodiscard]] std::optional<SqliteError> forEachRow(const std::function<void(const SqliteStatement &)> &row);
    void reset();

    // Rows produced by every statement of this process so far, on every connection:
    // what a change costs in reads, for the benchmarks and the tests that pin it.
    static qint64 rowsStepped();

    bool isNull(int column) const;
    qint64 int64(int column) const;
    double real(int column) const;
    QString text(int column) const;
    [[nodiscard]] std::optional<QString> optionalText(int column) const;
    QByteArray blob(int column) const;
    [[nodiscard]] std::optional<QByteArray> optionalBlob(int column) const;
    int columnBytes(int column) const;

private:
    friend class SqliteDatabase;
    struct Handle;
    SqliteStatement(std::unique_ptr<Handle> handle, SqliteError error);
    void recordBindResult(int result, int index);

    std::unique_ptr<Handle> m_handle;
    SqliteError m_error;
};
