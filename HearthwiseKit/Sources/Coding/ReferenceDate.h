#pragma once

#include <QDateTime>

#include <optional>

// Dates in coded forms are seconds since 2001-01-01 00:00:00 UTC, as a JSON
// number that may have a fraction. Dates are kept to the millisecond.
namespace ReferenceDate {

// 2001-01-01 00:00:00 UTC.
QDateTime epoch();

// The "never" date (for example of a recipe never opened): year 1, exactly
// -63114076800 seconds in coded forms.
QDateTime distantPast();

double toSeconds(const QDateTime &date);

// No value for a number that is not finite or lies outside the years QDateTime holds.
[[nodiscard]] std::optional<QDateTime> fromSeconds(double seconds);

} // namespace ReferenceDate
