/*
 * Converts identifiers, dates and addresses to and from the forms held in the store's columns; the
 * readers turn NULL into nullopt, so a missing value stays distinct from a default one.
 */
#include "StoreValues.h"

#include "SqliteStatement.h"

#include "Coding/ReferenceDate.h"

namespace StoreValues {

QByteArray uuidBytes(const QUuid &uuid)
{
    return uuid.toRfc4122();
}

[[nodiscard]] std::optional<QUuid> uuid(const SqliteStatement &row, int column)
{
    // A blob of any other length, say 15 bytes, counts as no identifier.
    if (row.isNull(column) || row.columnBytes(column) != 16)
        return std::nullopt;
    return QUuid::fromRfc4122(row.blob(column));
}

double dateSeconds(const QDateTime &date)
{
    return ReferenceDate::toSeconds(date);
}

[[nodiscard]] std::optional<QDateTime> date(const SqliteStatement &row, int column)
{
    if (row.isNull(column))
        return std::nullopt;
    return ReferenceDate::fromSeconds(row.real(column));
}

QString urlText(const QUrl &url)
{
    return QString::fromUtf8(url.toEncoded());
}

[[nodiscard]] std::optional<QUrl> url(const SqliteStatement &row, int column)
{
    if (row.isNull(column))
        return std::nullopt;
    return QUrl::fromEncoded(row.text(column).toUtf8());
}

} // namespace StoreValues
