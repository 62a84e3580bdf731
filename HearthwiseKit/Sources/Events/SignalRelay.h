#pragma once

#include <QObject>
#include <QVariant>

// The Qt signal underneath every subject and publisher: one signal that carries the
// sent value. Receivers connect with a context object, so a connection ends when
// either side is destroyed.
class SignalRelay : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void send(const QVariant &value) { emit sent(value); }

signals:
    void sent(const QVariant &value);
};
