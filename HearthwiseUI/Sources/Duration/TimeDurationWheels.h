#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The rules of the duration picker's three wheels (days 0-31, hours 0-23,
// minutes 0-59) over a duration in seconds. The owner holds the seconds: bind
// `duration` and write it back in `onDurationEdited`. A duration the wheels
// cannot show (32 days or more, negative, not a number) is shown clamped and is
// left as it is until the user turns a wheel; turning one keeps the other
// counts and the whole seconds of the duration, and drops fractions.
class TimeDurationWheels : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(double duration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(int days READ days NOTIFY rowsChanged)
    Q_PROPERTY(int hours READ hours NOTIFY rowsChanged)
    Q_PROPERTY(int minutes READ minutes NOTIFY rowsChanged)
    Q_PROPERTY(QString dayUnit READ dayUnit NOTIFY unitWordsChanged)
    Q_PROPERTY(QString hourUnit READ hourUnit NOTIFY unitWordsChanged)
    Q_PROPERTY(QString minuteUnit READ minuteUnit NOTIFY unitWordsChanged)

public:
    explicit TimeDurationWheels(QObject *parent = nullptr);

    double duration() const { return m_duration; }
    void setDuration(double seconds);

    // The rows shown: the duration's counts, clamped into each wheel's range.
    int days() const { return m_rows[0]; }
    int hours() const { return m_rows[1]; }
    int minutes() const { return m_rows[2]; }

    QString dayUnit() const { return m_units[0]; }
    QString hourUnit() const { return m_units[1]; }
    QString minuteUnit() const { return m_units[2]; }

    // Rows of wheel `component` (0 days, 1 hours, 2 minutes); 0 for any other.
    Q_INVOKABLE static int rowCount(int component);
    // The user turned wheel `component` to `row`: asks the owner to store the
    // duration with that count replaced.
    Q_INVOKABLE void selectRow(int component, int row);

signals:
    void durationChanged();
    void rowsChanged();
    void unitWordsChanged();
    void durationEdited(double seconds);

private:
    void showRows(int days, int hours, int minutes);

    double m_duration = 0;
    int m_rows[3] = {0, 0, 0};
    QString m_units[3];
};
