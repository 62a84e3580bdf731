/*
 * Turns the distance between two dates into a localised age. text() picks now, past or future from
 * the sign of the difference and hands span() a positive number of seconds, which span() reduces
 * to one unit.
 */
#include "RelativeDateText.h"

#include "Localization/L10n.h"

namespace RelativeDateText {

namespace {

using L10n::Localizable::Discover::Age::days;
using L10n::Localizable::Discover::Age::hours;
using L10n::Localizable::Discover::Age::minutes;
using L10n::Localizable::Discover::Age::months;
using L10n::Localizable::Discover::Age::seconds;
using L10n::Localizable::Discover::Age::weeks;
using L10n::Localizable::Discover::Age::years;

// The largest unit that fits, counted in whole units.
QString span(qint64 elapsed)
{
    // Months and years are fixed lengths of 30 and 365 days. Division drops the remainder: 45 days
    // give 1 month, and 364 days give 12 months.
    constexpr qint64 minute = 60, hour = 60 * minute, day = 24 * hour, week = 7 * day, month = 30 * day,
                     year = 365 * day;
    if (elapsed >= year)
        return years(elapsed / year);
    if (elapsed >= month)
        return months(elapsed / month);
    if (elapsed >= week)
        return weeks(elapsed / week);
    if (elapsed >= day)
        return days(elapsed / day);
    if (elapsed >= hour)
        return hours(elapsed / hour);
    if (elapsed >= minute)
        return minutes(elapsed / minute);
    return seconds(elapsed);
}

} // namespace

QString text(const QDateTime &date, const QDateTime &now)
{
    if (!date.isValid())
        return {};
    // Positive when `date` lies before `now`; a date 90 seconds ahead gives -90, so span(90)
    // yields 1 minute, worded as future.
    const qint64 elapsed = date.secsTo(now);
    if (elapsed == 0)
        return L10n::Localizable::Discover::Age::now();
    return elapsed > 0 ? L10n::Localizable::Discover::Age::past(span(elapsed))
                       : L10n::Localizable::Discover::Age::future(span(-elapsed));
}

} // namespace RelativeDateText
