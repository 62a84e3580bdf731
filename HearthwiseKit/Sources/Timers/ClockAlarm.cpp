/*
 * Compares the clock with the moment on every set, jump and timeout, then rings or sleeps again.
 */
#include "ClockAlarm.h"

#include "Clock.h"

#include <algorithm>

namespace {
constexpr qint64 longestWaitMs = 24LL * 60 * 60 * 1000;
}

ClockAlarm::ClockAlarm(const Clock *clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_timer(this)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ClockAlarm::check);
    connect(clock, &Clock::jumped, this, [this] {
        if (isSet())
            check();
    });
}

void ClockAlarm::set(const QDateTime &moment)
{
    m_moment = moment;
    check();
}

void ClockAlarm::cancel()
{
    m_moment = {};
    m_timer.stop();
}

void ClockAlarm::check()
{
    const qint64 remainingMs = m_clock->now().msecsTo(m_moment);
    if (remainingMs <= 0) {
        // Cleared before the signal, so a slot that calls set() keeps its new moment.
        cancel();
        emit rang();
        return;
    }
    // A moment 30 hours away waits 24 hours, then 6; the cap also keeps the value within int.
    m_timer.start(int(std::min(remainingMs, longestWaitMs)));
}
