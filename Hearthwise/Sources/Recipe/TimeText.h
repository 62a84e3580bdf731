#pragma once

#include "Dependencies/Injected.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ClockAlarm;
class TimerService;

// A time label that changes by itself: the clock time at which something started now
// would be ready (`time`, moves on at whole minutes), a countdown to a date (`timer`,
// moves on at whole seconds) or how long ago or how soon a date is in short units
// (`relative`, "2 hr. ago", moves on at whole minutes). Countdowns follow the app's one shared ticker, and only
// while the label is active (on screen), so many labels cost one wake-up a second and
// hidden ones none.
class TimeText : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(Style style READ style WRITE setStyle NOTIFY styleChanged)
    // Seconds from now, for `time`.
    Q_PROPERTY(double interval READ interval WRITE setInterval NOTIFY intervalChanged)
    // The end, for `timer`; the date told, for `relative`.
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    enum class Style { Time, Timer, Relative };
    Q_ENUM(Style)

    explicit TimeText(QObject *parent = nullptr);
    ~TimeText() override;

    void classBegin() override { m_complete = false; }
    void componentComplete() override;

    Style style() const { return m_style; }
    void setStyle(Style style);
    double interval() const { return m_interval; }
    void setInterval(double seconds);
    QDateTime date() const { return m_date; }
    void setDate(const QDateTime &date);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    QString text() const { return m_text; }

    // The strings for a moment `now`.
    static QString timeText(const QDateTime &now, double interval);
    static QString timerText(const QDateTime &now, const QDateTime &date);
    // In the largest whole unit (seconds to years), in `locale`'s short wording.
    static QString relativeText(const QDateTime &now, const QDateTime &date, const QLocale &locale);

signals:
    void styleChanged();
    void intervalChanged();
    void dateChanged();
    void activeChanged();
    void textChanged();

private:
    void follow();
    void refresh();
    void armForNextMinute();

    Injected<TimerService> m_timers;
    Style m_style = Style::Timer;
    double m_interval = 0;
    QDateTime m_date;
    bool m_active = true;
    bool m_followingTicker = false;
    // Made in C++ the label works at once; made in QML once its properties are set.
    bool m_complete = true;
    ClockAlarm *m_minute = nullptr;
    QString m_text;
};
