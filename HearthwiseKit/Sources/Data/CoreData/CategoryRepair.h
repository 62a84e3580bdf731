#pragma once

#include "SqlValue.h"
#include "SqliteError.h"

#include <QList>
#include <QSet>

#include <optional>
#include <variant>

class SqliteDatabase;

// Repairs the stored categories inside the caller's transaction: rows without colour
// or picture (as the recipe writer leaves them) get those of the default category of
// the same name, or the default colour and picture; the uncategorised category gets
// its row; duplicate rows are merged, their recipes moving to the one that stays.
//
// Duplicates are only ever of one kind (plain with plain, a smart category with one of
// the same smart type), and the row that stays is chosen the same way in every
// program: the lowest `index`, then the oldest row. So two programs repairing at once
// keep the same row, and a plain category never swallows a smart one of the same name.
class CategoryRepair
{
public:
    explicit CategoryRepair(SqliteDatabase &database);

    [[nodiscard]] std::optional<SqliteError> run();
    std::optional<SqliteError> removeDuplicateCategories();

private:
    struct Row
    {
        qint64 key;
        std::optional<QByteArray> id;
        std::optional<QString> name;
        std::optional<QString> smartType;
    };

    [[nodiscard]] std::optional<SqliteError> fillColoursAndPictures();
    std::optional<SqliteError> insertNoCategoryIfMissing(qint64 rowCount);
    // Merges the rows of `column` = `value` of this row's kind; answers whether there
    // were duplicates.
    [[nodiscard]] std::variant<bool, SqliteError> mergeDuplicates(const Row &row, const char *column, const SqlValue &value);

    SqliteDatabase &m_database;
    QSet<qint64> m_deleted;
};
