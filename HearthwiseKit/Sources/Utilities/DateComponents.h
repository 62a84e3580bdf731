#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// A span of time split into days, hours, minutes and seconds; a component that is
// not set counts as nothing.
struct DateComponents
{
    std::optional<qint64> day;
    std::optional<qint64> hour;
    std::optional<qint64> minute;
    std::optional<qint64> second;

    // A number of seconds split into its components (fractions of a second dropped).
    static DateComponents fromSeconds(double seconds);
    // The seconds the components add up to; only components above zero count.
    double timeInterval() const;

    bool operator==(const DateComponents &) const = default;
};

// A duration as "HH:MM:SS", each part padded with zeros; days count as hours
// ("26:00:00") and a negative or unreadable duration shows as "00:00:00".
QString timeString(double seconds);
