/*
 * Splits seconds from the largest unit down, each step passing its remainder to the next, and adds
 * them back up. With 93784.5 the day step leaves 7384.5, the hour step 184.5 and the minute step
 * 4.5, giving 1 day, 2 hours, 3 minutes, 4 seconds; adding them up gives 93784. The clock text
 * uses integer arithmetic on the total instead: 93784 shows as "26:03:04".
 */
#include "DateComponents.h"

#include <cmath>

namespace {

// How many whole `unit`s fit into `rest`, taken off `rest` when there is one.
qint64 takeWhole(double &rest, double unit)
{
    const qint64 count = qint64(std::trunc(rest / unit));
    if (count >= 1)
        rest -= double(count) * unit;
    return count;
}

} // namespace

DateComponents DateComponents::fromSeconds(double seconds)
{
    double rest = seconds;
    DateComponents components;
    components.day = takeWhole(rest, 86400);
    components.hour = takeWhole(rest, 3600);
    components.minute = takeWhole(rest, 60);
    components.second = qint64(std::trunc(rest));
    return components;
}

double DateComponents::timeInterval() const
{
    const auto positive = [](const std::optional<qint64> &value) { return value && *value > 0 ? double(*value) : 0.0; };
    return 86400 * positive(day) + 3600 * positive(hour) + 60 * positive(minute) + positive(second);
}

QString timeString(double seconds)
{
    // The finite test comes before the cast, since converting NaN or infinity to an integer is
    // undefined in C++; both end up as zero here.
    const qint64 whole = std::isfinite(seconds) && seconds > 0 ? qint64(seconds) : 0;
    return QStringLiteral("%1:%2:%3")
        .arg(whole / 3600, 2, 10, QLatin1Char('0'))
        .arg(whole / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}
