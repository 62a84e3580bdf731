#pragma once

#include <QObject>

// Turns every change signal of an observable service into one `changed()` signal,
// so that a holder can refresh whatever it shows of the service.
class ChangeForwarder : public QObject
{
    Q_OBJECT
public:
    // Listens to the notify signal of every property of `source`.
    ChangeForwarder(QObject *source, QObject *parent);

signals:
    void changed();

private slots:
    void forward() { emit changed(); }
};
