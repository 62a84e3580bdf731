#include "CompiledQuery.h"

QString CompiledQuery::selectSql(const QString &columns) const
{
    QString sql = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + table + QStringLiteral(" AS e WHERE ")
        + where;
    // The primary key last keeps rows with equal sort values in the store's own order.
    sql += QStringLiteral(" ORDER BY ") + (orderBy.isEmpty() ? QString() : orderBy + QStringLiteral(", "))
        + QStringLiteral("e.pk");
    if (limit > 0)
        sql += QStringLiteral(" LIMIT ?");
    return sql;
}

QString CompiledQuery::countSql() const
{
    // A count honours the limit, as counting the fetch would.
    if (limit > 0)
        return QStringLiteral("SELECT count(*) FROM (") + selectSql(QStringLiteral("e.pk")) + QStringLiteral(")");
    return QStringLiteral("SELECT count(*) FROM ") + table + QStringLiteral(" AS e WHERE ") + where;
}

std::vector<SqlValue> CompiledQuery::selectArguments() const
{
    std::vector<SqlValue> values = arguments;
    if (limit > 0)
        values.emplace_back(limit);
    return values;
}

std::vector<SqlValue> CompiledQuery::countArguments() const
{
    return selectArguments();
}
