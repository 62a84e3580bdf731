#include "Ticker.h"

#include "Clock.h"

Ticker::Ticker(const Clock *clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_timer(this)
{
    // A single-shot timer re-armed on every beat keeps the beats on whole seconds;
    // a repeating one would drift away from them.
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Ticker::tick);
    connect(clock, &Clock::jumped, this, [this] {
        if (!m_listeners.isEmpty())
            tick();
    });
}

void Ticker::attach(QObject *listener, std::function<void(const QDateTime &)> onTick)
{
    if (!m_listeners.contains(listener))
        m_destroyedConnections.insert(listener, connect(listener, &QObject::destroyed, this,
                                                        [this, listener] { detach(listener); }));
    m_listeners.insert(listener, std::move(onTick));
    if (!m_timer.isActive())
        armForNextSecond();
}

void Ticker::detach(QObject *listener)
{
    if (!m_listeners.remove(listener))
        return;
    disconnect(m_destroyedConnections.take(listener));
    if (m_listeners.isEmpty())
        m_timer.stop();
}

void Ticker::tick()
{
    const QDateTime now = m_clock->now();
    // A listener may detach itself or others while being told.
    const auto listeners = m_listeners;
    for (auto it = listeners.cbegin(); it != listeners.cend(); ++it) {
        if (m_listeners.contains(it.key()))
            it.value()(now);
    }
    if (!m_listeners.isEmpty())
        armForNextSecond();
}

void Ticker::armForNextSecond()
{
    const int intoSecond = m_clock->now().time().msec();
    m_timer.start(1000 - intoSecond);
}
