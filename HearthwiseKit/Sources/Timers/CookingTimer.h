#pragma once

#include "CookingInterval.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <memory>

class Clock;
class ClockAlarm;
class Ticker;

// One cooking timer of a recipe step. While it counts down, its remaining time is
// worked out from the clock whenever it is read, and announced once a second (on the
// shared ticker) only while something listens to it; the finish itself comes from an
// alarm, so a timer nobody watches still ends on time.
//
// `step` is the entry's position in the recipe's whole instruction list, counted from 1
// with section headings included: the number that notifications and links carry.
class CookingTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid id READ id CONSTANT)
    Q_PROPERTY(QUuid recipeID READ recipeID CONSTANT)
    Q_PROPERTY(QString recipeName READ recipeName CONSTANT)
    Q_PROPERTY(int step READ step CONSTANT)
    Q_PROPERTY(CookingInterval cookingInterval READ cookingInterval CONSTANT)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(double timeInterval READ timeInterval NOTIFY timeIntervalChanged)
    Q_PROPERTY(QDateTime endDate READ endDate NOTIFY endDateChanged)

public:
    enum class State { inited, paused, scheduled, finished };
    Q_ENUM(State)

    // A new timer, never started, with `timeInterval` seconds to run.
    CookingTimer(const QUuid &recipeID, const QString &recipeName, int step,
                 const CookingInterval &cookingInterval, double timeInterval,
                 QObject *parent = nullptr);
    ~CookingTimer() override;

    QUuid id() const { return m_id; }
    QUuid recipeID() const { return m_recipeID; }
    QString recipeName() const { return m_recipeName; }
    int step() const { return m_step; }
    CookingInterval cookingInterval() const { return m_cookingInterval; }
    State state() const { return m_state; }
    // The remaining seconds: live while scheduled, kept while paused, 0 once finished.
    double timeInterval() const;
    // When the countdown ends (scheduled), ended (finished), or was made (inited).
    QDateTime endDate() const { return m_endDate; }

    // The timer service gives each timer its clock and ticker before starting it.
    void bind(const Clock *clock, Ticker *ticker);

    // Counts down from the remaining time; nothing when already counting down.
    void start();
    // Stops the countdown and keeps the remaining time; nothing unless counting down.
    void pause();
    // Back to the span's full length, counting down.
    void restart();
    // After a restart of the program: a countdown that ended meanwhile finishes at its
    // end date; one still due goes on towards the same end date.
    void resume();

    // The coded form kept across restarts.
    QJsonObject toJson() const;
    static std::unique_ptr<CookingTimer> fromJson(const QJsonObject &object);

signals:
    void stateChanged();
    void timeIntervalChanged();
    void endDateChanged();
    // The countdown began (with its end date) or stopped short of finishing.
    void countdownStarted();
    void countdownStopped();

protected:
    void connectNotify(const QMetaMethod &signal) override;

private:
    CookingTimer(const QUuid &id, const QUuid &recipeID, const QString &recipeName, int step,
                 const CookingInterval &cookingInterval, double timeInterval, QObject *parent);
    void beginCountdown(const QDateTime &endDate);
    void stopCountdown();
    void finish();
    void setState(State state);
    void setEndDate(const QDateTime &endDate);
    void followTicker();
    QDateTime now() const;

    QUuid m_id;
    QUuid m_recipeID;
    QString m_recipeName;
    int m_step = 0;
    CookingInterval m_cookingInterval;
    State m_state = State::inited;
    double m_remaining = 0;
    QDateTime m_endDate;
    const Clock *m_clock = nullptr;
    // The ticker can go first when the services are torn down together at exit.
    QPointer<Ticker> m_ticker;
    ClockAlarm *m_alarm = nullptr;
    bool m_restored = false;
};
