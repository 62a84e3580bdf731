/*
 * Formats a count with its unit through ICU's short width, then cuts the text down to the part
 * between its first and last letter. An ICU failure yields an empty text, which the trimming
 * passes on as an empty word.
 */
#include "Duration/DurationUnitWords.h"

#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

icu::MeasureUnit *makeUnit(DurationUnitWords::Unit unit, UErrorCode &status)
{
    // The switch covers the whole enum, so nullptr comes back only for a value cast from outside
    // it.
    switch (unit) {
    case DurationUnitWords::Unit::day:
        return icu::MeasureUnit::createDay(status);
    case DurationUnitWords::Unit::hour:
        return icu::MeasureUnit::createHour(status);
    case DurationUnitWords::Unit::minute:
        return icu::MeasureUnit::createMinute(status);
    }
    return nullptr;
}

QString formatted(DurationUnitWords::Unit unit, qint64 count, const QLocale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(locale.name().toLatin1().constData());
    icu::MeasureFormat format(icuLocale, UMEASFMT_WIDTH_SHORT, status);
    icu::MeasureUnit *measureUnit = makeUnit(unit, status); // the measure takes ownership
    // ICU calls do no work once the status holds a failure, so one check covers both the format
    // and the unit.
    if (U_FAILURE(status) || !measureUnit)
        return {};
    const icu::Measure measure(icu::Formattable(int64_t(count)), measureUnit, status);
    if (U_FAILURE(status))
        return {};
    icu::UnicodeString text;
    icu::FieldPosition position;
    format.formatMeasures(&measure, 1, text, position, status);
    if (U_FAILURE(status))
        return {};
    // Both sides hold UTF-16. The QString copies the units, which it must, as the ICU buffer ends
    // with this function.
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace

QString DurationUnitWords::word(Unit unit, qint64 count, const QLocale &locale)
{
    const QString text = formatted(unit, count, locale);
    qsizetype first = 0;
    qsizetype last = text.size();
    // For "2 days" the first loop stops at 2 and the second leaves 6, giving "days". In a text
    // without letters the two meet and the word is empty.
    while (first < last && !text.at(first).isLetter())
        ++first;
    while (last > first && !text.at(last - 1).isLetter())
        --last;
    return text.mid(first, last - first);
}
