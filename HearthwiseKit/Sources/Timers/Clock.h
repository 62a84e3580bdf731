#pragma once

#include <QDateTime>
#include <QObject>

// The time as timers and notifications see it. Injected, so tests set the time
// instead of waiting for it.
class Clock : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The current moment, in UTC.
    virtual QDateTime now() const = 0;

signals:
    // The time moved other than by running on (a test set it); anything waiting for a
    // moment looks at the time again.
    void jumped();
};
