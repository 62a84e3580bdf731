/*
 * Splits a duration into whole units by repeated division and has an ICU measure formatter join
 * them in the locale's wording. The constructor builds the formatter once, and string() calls
 * share it under the mutex in Private. An ICU failure at any stage ends as an absent result.
 */
#include "Model/DurationFormatter.h"

#include <QMutex>
#include <QMutexLocker>

#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>

#include <cmath>
#include <vector>

struct DurationFormatter::Private
{
    // ICU formatters are not documented as safe for concurrent use.
    QMutex mutex;
    std::unique_ptr<icu::MeasureFormat> format;
    Units units = Units::daysToSeconds;
};

DurationFormatter::DurationFormatter(const QLocale &locale, Units units)
    : d(std::make_unique<Private>())
{
    d->units = units;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(locale.name().toLatin1().constData());
    d->format = std::make_unique<icu::MeasureFormat>(icuLocale, UMEASFMT_WIDTH_SHORT, status);
    // A null format is the only trace of this failure; string() tests for it first.
    if (U_FAILURE(status))
        d->format.reset();
}

DurationFormatter::~DurationFormatter() = default;

std::optional<QString> DurationFormatter::string(double seconds) const
{
    // The upper bound lies just below 2^63 (about 9.22e18), so the cast to qint64 below cannot
    // overflow.
    if (!d->format || !std::isfinite(seconds) || seconds < 0 || seconds > 9.2e18)
        return std::nullopt;

    UErrorCode status = U_ZERO_ERROR;
    qint64 rest = qint64(std::floor(seconds));
    using Unit = std::pair<qint64, icu::MeasureUnit *(*)(UErrorCode &)>;
    static const std::vector<Unit> allUnits = {
        {86400, &icu::MeasureUnit::createDay},
        {3600, &icu::MeasureUnit::createHour},
        {60, &icu::MeasureUnit::createMinute},
        {1, &icu::MeasureUnit::createSecond},
    };
    static const std::vector<Unit> hoursAndMinutes = {
        {3600, &icu::MeasureUnit::createHour},
        {60, &icu::MeasureUnit::createMinute},
    };
    const std::vector<Unit> &units = d->units == Units::hoursAndMinutes ? hoursAndMinutes : allUnits;
    std::vector<icu::Measure> measures;
    // Largest unit first, each passing on its remainder: 93784 gives 1 day, 2 hr, 3 min, 4 sec, or
    // 26 hr, 3 min with hoursAndMinutes, where the last 4 are left in rest. Measure adopts the
    // unit that createUnit allocates.
    for (const auto &[length, createUnit] : units) {
        const qint64 count = rest / length;
        rest %= length;
        if (count > 0)
            measures.emplace_back(icu::Formattable(int64_t(count)), createUnit(status), status);
    }
    // Nothing of the smallest unit still reads as a duration: "0 sec", "0 min".
    if (measures.empty())
        measures.emplace_back(icu::Formattable(int64_t(0)), units.back().second(status), status);
    if (U_FAILURE(status))
        return std::nullopt;

    icu::UnicodeString text;
    icu::FieldPosition position(icu::FieldPosition::DONT_CARE);
    {
        QMutexLocker lock(&d->mutex);
        d->format->formatMeasures(measures.data(), int32_t(measures.size()), text, position, status);
    }
    if (U_FAILURE(status) || text.isEmpty())
        return std::nullopt;
    // Both strings hold UTF-16; the length is passed because getBuffer() need not be
    // null-terminated.
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}
