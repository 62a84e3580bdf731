/*
 * Renews a stored UTC time every minute; text() reads no clock itself, so QML must pass `now` for
 * its bindings to follow nowChanged.
 */
#include "RelativeDates.h"

#include "RelativeDateText.h"

RelativeDates::RelativeDates(QObject *parent)
    : QObject(parent), m_now(QDateTime::currentDateTimeUtc())
{
    m_minute.setInterval(60 * 1000);
    connect(&m_minute, &QTimer::timeout, this, [this] {
        m_now = QDateTime::currentDateTimeUtc();
        emit nowChanged();
    });
    m_minute.start();
}

QString RelativeDates::text(const QDateTime &date, const QDateTime &now) const
{
    return RelativeDateText::text(date, now);
}
