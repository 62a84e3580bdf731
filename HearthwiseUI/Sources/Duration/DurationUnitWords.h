#pragma once

#include <QLocale>
#include <QString>

// The unit words laid beside the duration wheels ("days", "hr", "min"): the
// locale's short measure-unit form for a count, with the number and any other
// non-letters taken off both ends, so the word agrees with the count ("1 day",
// "2 days"; in Russian "1 день", "5 дн.").
class DurationUnitWords
{
public:
    enum class Unit { day, hour, minute };

    static QString word(Unit unit, qint64 count, const QLocale &locale = QLocale());
};
