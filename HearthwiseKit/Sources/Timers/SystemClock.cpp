/*
 * Answers the system time in UTC, read afresh on each call.
 */
#include "SystemClock.h"

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}
