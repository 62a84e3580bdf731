#pragma once

#include <QLocale>
#include <QString>

#include <memory>
#include <optional>

// Writes a duration in the short style of a locale: each non-zero unit from days
// down to seconds as a number and the locale's short unit name, joined as the
// locale joins such lists ("1 hr, 30 min" in English). The wording is the
// locale data's (ICU), not ours. Safe to use from several threads.
class DurationFormatter
{
public:
    // Which units a text may use. With hours and minutes only, days count as hours
    // and the seconds below a minute are dropped ("26 hr", "1 min" for 90 seconds).
    enum class Units { daysToSeconds, hoursAndMinutes };

    explicit DurationFormatter(const QLocale &locale, Units units = Units::daysToSeconds);
    ~DurationFormatter();
    DurationFormatter(const DurationFormatter &) = delete;
    DurationFormatter &operator=(const DurationFormatter &) = delete;

    // No value when the locale data cannot write it. Fractions of a second are dropped.
    [[nodiscard]] std::optional<QString> string(double seconds) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
