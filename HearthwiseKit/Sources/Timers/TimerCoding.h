#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

// The text forms used in the stored timers and in notification user info: UUIDs upper
// case 8-4-4-4-12, dates as seconds since 2001-01-01 UTC.
namespace TimerCoding {

QString uuidText(const QUuid &uuid);
// A strict reading: exactly 36 characters of the 8-4-4-4-12 form, no braces.
QUuid parseUuid(const QString &text);

double referenceSeconds(const QDateTime &date);
QDateTime dateFromReferenceSeconds(double seconds);

} // namespace TimerCoding
