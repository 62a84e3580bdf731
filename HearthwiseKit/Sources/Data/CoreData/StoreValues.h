#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QUrl>
#include <QUuid>

#include <optional>

class SqliteStatement;

// How the store keeps values that SQLite has no type for: identifiers as their 16
// bytes, dates as seconds since 2001-01-01 UTC, URLs as their encoded text.
namespace StoreValues {

QByteArray uuidBytes(const QUuid &uuid);
[[nodiscard]] std::optional<QUuid> uuid(const SqliteStatement &row, int column);

double dateSeconds(const QDateTime &date);
[[nodiscard]] std::optional<QDateTime> date(const SqliteStatement &row, int column);

QString urlText(const QUrl &url);
[[nodiscard]] std::optional<QUrl> url(const SqliteStatement &row, int column);

} // namespace StoreValues
