#pragma once

#include "SqlValue.h"

#include <QString>

#include <vector>

// A store query turned into SQL: clauses over the entity's table (alias "e") and the
// values bound to their parameters, in order. Built by QueryCompiler only.
struct CompiledQuery
{
    QString table;
    QString where = QStringLiteral("1");
    QString orderBy;  // empty: the store's own order
    qint64 limit = 0; // 0: no limit
    std::vector<SqlValue> arguments;

    // SELECT <columns> FROM <table> AS e WHERE ... ORDER BY ... LIMIT ...
    QString selectSql(const QString &columns) const;
    QString countSql() const;
    // The arguments of selectSql()/countSql(), the limit last when there is one.
    std::vector<SqlValue> selectArguments() const;
    std::vector<SqlValue> countArguments() const;
};
