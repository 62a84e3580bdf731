#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

class Clock;

// Rings once when its clock reaches a moment. Looks at the clock again whenever the
// clock jumps, and waits in steps of at most a day, so moments weeks away work too.
class ClockAlarm : public QObject
{
    Q_OBJECT

public:
    explicit ClockAlarm(const Clock *clock, QObject *parent = nullptr);

    void set(const QDateTime &moment);
    void cancel();
    bool isSet() const { return m_moment.isValid(); }
    QDateTime moment() const { return m_moment; }

signals:
    void rang();

private:
    void check();

    const Clock *m_clock;
    QDateTime m_moment;
    QTimer m_timer;
};
