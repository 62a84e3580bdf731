#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// How analytics values are turned into what the app-backend client and the log take.
namespace AnalyticsParameters {

// Integers, doubles and texts stay as they are; maps and lists keep their shape with
// every value normalised; a UUID becomes its upper-case text; anything else (a
// boolean, a date, a single-precision number, a URL ...) becomes text(). Never fails.
QVariant normalized(const QVariant &value);
QVariantMap normalized(const QVariantMap &parameters);

// A collection (map or list) as compact JSON; anything else as description().
QString text(const QVariant &value);

// The plain description of a single value: "true"/"false", the number, the text
// itself, a UUID in upper case, a date as "2024-05-01 12:00:00 +0000", a URL's text.
QString description(const QVariant &value);

// The printed form used in log lines: ["key": "text", "n": 1, "list": [1, 2]], [:]
// for an empty map.
QString printed(const QVariant &value);

} // namespace AnalyticsParameters
