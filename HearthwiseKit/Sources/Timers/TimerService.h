#pragma once

#include "Timers/CookingInterval.h"
#include "Timers/CookingTimer.h"

#include <QCache>
#include <QList>
#include <QObject>
#include <QUuid>

#include <memory>

class Clock;
class KeyValueStore;
class Ticker;
class UserNotificationCenter;

// The cooking timers of all recipes, in the order they were added. Each running timer
// has a local notification due at its end (identifier: the timer's id; user info:
// "recipeID", "timerID", "recipeStep"). The list is kept in the app group's defaults
// under "TimerService.cookingTimers": after a restart a timer that ended meanwhile is
// finished and one still running goes on towards the same end.
//
// Step numbers are positions in the recipe's whole instruction list, counted from 1
// with section headings included.
class TimerService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<CookingTimer *> cookingTimers READ cookingTimers NOTIFY cookingTimersChanged)

public:
    static inline const QString storageKey = QStringLiteral("TimerService.cookingTimers");
    static inline const QString timerIDKey = QStringLiteral("timerID");

    // Restores the stored timers.
    TimerService(KeyValueStore &store, UserNotificationCenter *notifications, const Clock *clock,
                 Ticker *ticker, QObject *parent = nullptr);
    ~TimerService() override;

    QList<CookingTimer *> cookingTimers() const { return m_timers; }
    const Clock *clock() const { return m_clock; }
    Ticker *ticker() const { return m_ticker; }

    // Lists the timer and starts it unless it counts down already. A timer for a span
    // that already has an unfinished timer (the same recipe, step and span) is not
    // added: the one listed is answered instead, so a double tap makes one timer.
    CookingTimer *add(std::unique_ptr<CookingTimer> timer);
    Q_INVOKABLE void start(CookingTimer *timer);
    Q_INVOKABLE void pause(CookingTimer *timer);
    Q_INVOKABLE void restart(CookingTimer *timer);
    // Takes the timer with that id off the list, stops it and withdraws its
    // notifications, pending and delivered. The timer object is deleted later.
    Q_INVOKABLE void remove(CookingTimer *timer);

    // The spans of a step's text, remembered per recipe, step and text.
    QList<CookingInterval> cookingIntervals(const QString &text, const QUuid &recipeID, int step);
    // The first listed timer for that recipe, step and span, in any state.
    CookingTimer *timer(const QUuid &recipeID, int step, const CookingInterval &interval) const;

signals:
    void cookingTimersChanged();

private:
    struct CachedIntervals
    {
        QString text;
        QList<CookingInterval> intervals;
    };

    void adopt(CookingTimer *timer);
    void scheduleNotification(CookingTimer *timer);
    void cancelNotification(CookingTimer *timer);
    CookingTimer *listed(const QUuid &id) const;
    void load();
    void save();

    KeyValueStore &m_store;
    UserNotificationCenter *m_notifications;
    const Clock *m_clock;
    Ticker *m_ticker;
    QList<CookingTimer *> m_timers;
    QCache<QString, CachedIntervals> m_intervalCache{2000};
};
