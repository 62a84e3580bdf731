#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The cards' ages for QML: `RelativeDates.text(date, RelativeDates.now)`; `now` moves
// on once a minute, so every age on screen stays current with one timer.
class RelativeDates : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QDateTime now READ now NOTIFY nowChanged)

public:
    explicit RelativeDates(QObject *parent = nullptr);

    QDateTime now() const { return m_now; }
    Q_INVOKABLE QString text(const QDateTime &date, const QDateTime &now) const;

signals:
    void nowChanged();

private:
    QDateTime m_now;
    QTimer m_minute;
};
