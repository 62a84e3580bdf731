/*
 * Holds a settable UTC time, stored before jumped is emitted so that listeners read the new one.
 */
#include "ManualClock.h"

ManualClock::ManualClock(const QDateTime &start, QObject *parent)
    : Clock(parent)
    , m_now(start.toUTC())
{
}

QDateTime ManualClock::now() const
{
    return m_now;
}

void ManualClock::setNow(const QDateTime &now)
{
    m_now = now.toUTC();
    emit jumped();
}

void ManualClock::advance(double seconds)
{
    setNow(m_now.addMSecs(qint64(seconds * 1000)));
}
