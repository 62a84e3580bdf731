#pragma once

#include "CompiledQuery.h"
#include "SqliteError.h"

#include "Model/RecipeCategory.h"

#include <QHash>
#include <QList>

#include <optional>

class SqliteDatabase;
class SqliteStatement;

// Reads stored categories as records. A row without what its kind requires (an `id`;
// name and picture of a plain or user-made smart category; a readable rule set or a
// known static type) yields no record and is left out. Smart and static categories get
// their recipe count by counting their query; plain ones keep the stored count.
class CategoryEntityReader
{
public:
    explicit CategoryEntityReader(SqliteDatabase &database);

    [[nodiscard]] std::optional<SqliteError> read(const CompiledQuery &query, QList<RecipeCategory> &categories);
    // Records by primary key; keys whose row yields no record are absent from the result.
    [[nodiscard]] std::optional<SqliteError> readByKeys(const QList<qint64> &keys, QHash<qint64, RecipeCategory> &categories,
        QHash<qint64, qint64> *indexByKey = nullptr);

    // The columns convert() expects, in order, over the table alias "e".
    static QString columns();

private:
    [[nodiscard]] std::optional<RecipeCategory> convert(const SqliteStatement &row);
    std::optional<qint64> countOf(const CategoryPredicate &predicate);

    SqliteDatabase &m_database;
};
