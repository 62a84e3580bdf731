/*
 * Splits a duration in seconds into day, hour and minute counts and shows them as wheel rows with
 * their unit words. A turned wheel moves its row at once but does not touch the stored duration:
 * the new seconds go out through durationEdited, and only setDuration stores them.
 */
#include "Duration/TimeDurationWheels.h"

#include "Duration/DurationUnitWords.h"
#include "Utilities/DateComponents.h"

#include <algorithm>
#include <cmath>

namespace {

// Indexed by component, in the same order as m_rows and m_units; the highest row is one less than
// the number here.
constexpr int wheelRows[3] = {32, 24, 60};

// The duration's counts; a duration that is not a finite number counts as none.
DateComponents countsOf(double seconds)
{
    return DateComponents::fromSeconds(std::isfinite(seconds) ? seconds : 0);
}

// 40 days show as row 31; a negative or absent count shows as row 0.
int clampedRow(int component, const std::optional<qint64> &count)
{
    return int(std::clamp<qint64>(count.value_or(0), 0, wheelRows[component] - 1));
}

} // namespace

TimeDurationWheels::TimeDurationWheels(QObject *parent)
    : QObject(parent)
{
    // The rows are zero already; this call fills in the unit words.
    showRows(0, 0, 0);
}

void TimeDurationWheels::setDuration(double seconds)
{
    // NaN is unequal even to itself, so without the second test setting NaN again would signal a
    // change each time.
    const bool changed = !(seconds == m_duration || (std::isnan(seconds) && std::isnan(m_duration)));
    m_duration = seconds;
    const DateComponents counts = countsOf(seconds);
    // Done even for an unchanged duration: selectRow may have moved a row that the owner then
    // refused, and writing the old value back restores it.
    showRows(clampedRow(0, counts.day), clampedRow(1, counts.hour), clampedRow(2, counts.minute));
    if (changed)
        emit durationChanged();
}

int TimeDurationWheels::rowCount(int component)
{
    return component >= 0 && component < 3 ? wheelRows[component] : 0;
}

void TimeDurationWheels::selectRow(int component, int row)
{
    if (row < 0 || row >= rowCount(component))
        return;
    // Starts from the unclamped counts, not from the rows: with 40 days stored, turning the hours
    // to 5 asks for 40 days and 5 hours, though the day wheel shows 31.
    DateComponents counts = countsOf(m_duration);
    std::optional<qint64> *count[3] = {&counts.day, &counts.hour, &counts.minute};
    *count[component] = row;
    int rows[3] = {m_rows[0], m_rows[1], m_rows[2]};
    rows[component] = row;
    showRows(rows[0], rows[1], rows[2]);
    emit durationEdited(counts.timeInterval());
}

void TimeDurationWheels::showRows(int days, int hours, int minutes)
{
    const int rows[3] = {days, hours, minutes};
    const DurationUnitWords::Unit units[3] = {DurationUnitWords::Unit::day, DurationUnitWords::Unit::hour,
                                              DurationUnitWords::Unit::minute};
    bool rowsMoved = false;
    bool wordsChanged = false;
    // All rows and words are stored before either signal goes out, so a handler never reads a
    // half-updated set.
    for (int i = 0; i < 3; ++i) {
        const QString word = DurationUnitWords::word(units[i], rows[i]);
        rowsMoved = rowsMoved || m_rows[i] != rows[i];
        wordsChanged = wordsChanged || m_units[i] != word;
        m_rows[i] = rows[i];
        m_units[i] = word;
    }
    if (rowsMoved)
        emit rowsChanged();
    if (wordsChanged)
        emit unitWordsChanged();
}
