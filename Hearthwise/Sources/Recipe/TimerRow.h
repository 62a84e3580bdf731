#pragma once

#include "Dependencies/Injected.h"
#include "Timers/CookingTimer.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class TimerService;

// The controls of one cooking timer: what its label and primary button show for the
// timer's state, the remaining share of its span for the ring, and the primary
// command, which reads the state when tapped (pause, resume or restart).
class TimerRow : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(CookingTimer *timer READ timer WRITE setTimer NOTIFY timerChanged)
    // While inactive (off screen) the ring does not follow the countdown.
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QString state READ stateName NOTIFY stateChanged)
    // The symbol of the primary button; empty before the timer first started.
    Q_PROPERTY(QString primarySymbol READ primarySymbol NOTIFY stateChanged)
    // The remaining share, 0 to 1; -1 until the first remaining time arrived.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    // The remaining time of a paused timer, "HH:MM:SS".
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY progressChanged)

public:
    explicit TimerRow(QObject *parent = nullptr);

    CookingTimer *timer() const { return m_timer; }
    void setTimer(CookingTimer *timer);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    QString stateName() const;
    QString primarySymbol() const;
    double progress() const { return m_progress; }
    QString remainingText() const;

    // The ring's share for a remaining time of a span: none for a negative time (the ring
    // stays), 0 for a span of no length, else remaining / length, at most 1.
    static std::optional<double> share(double remaining, double length);

    Q_INVOKABLE void primary();

signals:
    void timerChanged();
    void activeChanged();
    void stateChanged();
    void progressChanged();

private:
    void connectTimer();
    void updateProgress();

    Injected<TimerService> m_timers;
    QPointer<CookingTimer> m_timer;
    bool m_active = true;
    double m_progress = -1;
    QMetaObject::Connection m_remaining;
    QMetaObject::Connection m_state;
};
