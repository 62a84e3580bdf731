#pragma once

#include <QByteArray>
#include <QJsonDocument>

#include <optional>

// Reads JSON the way pages write it into scripts: strictly when it is sound,
// and otherwise after a small lenient repair of the faults seen in the wild:
// an HTML comment or CDATA wrapper, a trailing comma before "}" or "]", a
// trailing ";", raw control characters (line breaks, tabs) inside strings, and
// numbers that no double holds (1e400, NaN, Infinity), which read as null so
// that one field is lost and not the whole script.
// Gives nothing for an empty script or text that is still not JSON.
namespace JsonRepair {

QByteArray repaired(const QByteArray &text);
[[nodiscard]] std::optional<QJsonDocument> parse(const QByteArray &text);

} // namespace JsonRepair
