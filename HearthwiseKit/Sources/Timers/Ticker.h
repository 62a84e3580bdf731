#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QTimer>

#include <functional>

class Clock;

// The one beat that every live time label follows: a single timer that fires on the
// clock's whole seconds while at least one listener is attached and stops when the
// last one leaves, so a screen full of countdowns costs one wake-up a second and an
// idle app none.
class Ticker : public QObject
{
    Q_OBJECT

public:
    explicit Ticker(const Clock *clock, QObject *parent = nullptr);

    // Calls `onTick` with the clock's time on every beat until `listener` is detached
    // or destroyed. Attaching again replaces the callback.
    void attach(QObject *listener, std::function<void(const QDateTime &)> onTick);
    void detach(QObject *listener);

    bool isRunning() const { return m_timer.isActive(); }
    int listenerCount() const { return int(m_listeners.size()); }

private:
    void tick();
    void armForNextSecond();

    const Clock *m_clock;
    QTimer m_timer;
    QHash<QObject *, std::function<void(const QDateTime &)>> m_listeners;
    QHash<QObject *, QMetaObject::Connection> m_destroyedConnections;
};
