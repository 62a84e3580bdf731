#pragma once

#include <QString>
#include <QUuid>

#include <optional>

// UUIDs as text are 36 characters, 8-4-4-4-12 hexadecimal digits with hyphens,
// written in upper case. QUuid writes lower case and reads braces; these do not.
namespace UuidText {

// "E621E1F8-C36C-495A-93FC-0C247A3E6E5F".
QString toText(const QUuid &uuid);

// Reads exactly the 36-character form, digits in either case; anything else
// (braces, missing hyphens, blanks, other lengths) gives no value.
[[nodiscard]] std::optional<QUuid> fromText(QStringView text);

} // namespace UuidText
