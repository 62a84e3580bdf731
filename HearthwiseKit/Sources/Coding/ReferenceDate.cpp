#include "Coding/ReferenceDate.h"

#include <cmath>

namespace ReferenceDate {

// Milliseconds from 1970-01-01 to 2001-01-01.
static constexpr qint64 epochOffsetMSecs = 978307200000LL;
// About ±300 000 years: far beyond any real date, far inside qint64 milliseconds.
static constexpr double largestSeconds = 1e13;

QDateTime epoch()
{
    return QDateTime::fromMSecsSinceEpoch(epochOffsetMSecs, Qt::UTC);
}

// The instant other programs and stored data use for "never": -63114076800
// seconds, which is 0001-01-01 in the Julian calendar (two days before the
// proleptic Gregorian 0001-01-01 that QDate would give).
QDateTime distantPast()
{
    return QDateTime::fromMSecsSinceEpoch(-63114076800000LL + epochOffsetMSecs, Qt::UTC);
}

double toSeconds(const QDateTime &date)
{
    return double(date.toMSecsSinceEpoch() - epochOffsetMSecs) / 1000.0;
}

[[nodiscard]] std::optional<QDateTime> fromSeconds(double seconds)
{
    if (!std::isfinite(seconds) || std::fabs(seconds) > largestSeconds)
        return std::nullopt;
    const qint64 msecs = std::llround(seconds * 1000.0) + epochOffsetMSecs;
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

} // namespace ReferenceDate
