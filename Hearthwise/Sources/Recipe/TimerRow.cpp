/*
 * Turns one cooking timer into the values a row shows and sends the row's button presses back to
 * the timer service. Both setters go through connectTimer, which rebuilds the signal connections
 * and ends in updateProgress, so the ring is recalculated whenever the timer or the visibility
 * changes. State, symbol and time text are read from the timer on each call; only the ring's share
 * is stored.
 */
#include "Recipe/TimerRow.h"

#include "Timers/TimerService.h"
#include "Utilities/DateComponents.h"

#include <QMetaEnum>

TimerRow::TimerRow(QObject *parent)
    : QObject(parent)
{
}

std::optional<double> TimerRow::share(double remaining, double length)
{
    // With a length of 120, a remaining 30 gives 0.25 and 150 is capped at 1.
    if (remaining < 0)
        return std::nullopt;
    if (length <= 0)
        return 0.0;
    return std::min(remaining / length, 1.0);
}

void TimerRow::setTimer(CookingTimer *timer)
{
    if (m_timer == timer)
        return;
    m_timer = timer;
    // Reset before connectTimer, so the new timer's first share counts as a change even when it
    // equals the old timer's.
    m_progress = -1;
    connectTimer();
    emit timerChanged();
    emit stateChanged();
}

void TimerRow::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    connectTimer();
    emit activeChanged();
}

void TimerRow::connectTimer()
{
    // Dropping both connections first keeps a repeated call from connecting the same timer twice.
    disconnect(m_remaining);
    disconnect(m_state);
    if (!m_timer)
        return;
    // Stays connected while inactive; the share is updated first, so listeners to stateChanged
    // read a current one.
    m_state = connect(m_timer, &CookingTimer::stateChanged, this, [this] {
        updateProgress();
        emit stateChanged();
    });
    // Listening to the remaining time keeps the timer on the shared ticker: only while shown.
    if (m_active)
        m_remaining = connect(m_timer, &CookingTimer::timeIntervalChanged, this, &TimerRow::updateProgress);
    updateProgress();
}

void TimerRow::updateProgress()
{
    if (!m_timer)
        return;
    const std::optional<double> next = share(m_timer->timeInterval(), m_timer->cookingInterval().timeInterval);
    if (!next || *next == m_progress)
        return;
    m_progress = *next;
    emit progressChanged();
}

QString TimerRow::stateName() const
{
    if (!m_timer)
        return {};
    return QString::fromLatin1(QMetaEnum::fromType<CookingTimer::State>().valueToKey(int(m_timer->state())));
}

QString TimerRow::primarySymbol() const
{
    if (!m_timer)
        return {};
    switch (m_timer->state()) {
    case CookingTimer::State::inited:
        return {};
    case CookingTimer::State::scheduled:
        return QStringLiteral("pause.fill");
    case CookingTimer::State::paused:
        return QStringLiteral("play.fill");
    case CookingTimer::State::finished:
        return QStringLiteral("arrow.counterclockwise");
    }
    return {};
}

QString TimerRow::remainingText() const
{
    return m_timer ? timeString(m_timer->timeInterval()) : QString();
}

void TimerRow::primary()
{
    if (!m_timer)
        return;
    switch (m_timer->state()) {
    // Does nothing, matching the empty symbol for this state.
    case CookingTimer::State::inited:
        break;
    case CookingTimer::State::scheduled:
        m_timers->pause(m_timer);
        break;
    case CookingTimer::State::paused:
        m_timers->start(m_timer);
        break;
    case CookingTimer::State::finished:
        m_timers->restart(m_timer);
        break;
    }
}
