/*
 * Converts UUIDs and dates to and from their stored forms, with dates measured from one shared UTC
 * starting point.
 */
#include "TimerCoding.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace TimerCoding {

namespace {
const QDateTime &referenceDate()
{
    static const QDateTime date(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return date;
}
} // namespace

QString uuidText(const QUuid &uuid)
{
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

QUuid parseUuid(const QString &text)
{
    static const QRegularExpression form(QStringLiteral(
        "^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    // fromString alone would also accept braces, hence the pattern first; a mismatch gives a null
    // QUuid.
    return form.match(text).hasMatch() ? QUuid::fromString(text) : QUuid();
}

double referenceSeconds(const QDateTime &date)
{
    return referenceDate().msecsTo(date) / 1000.0;
}

QDateTime dateFromReferenceSeconds(double seconds)
{
    // 1.5 becomes 1500 ms; anything finer than a millisecond is cut off.
    return referenceDate().addMSecs(qint64(seconds * 1000));
}

} // namespace TimerCoding
