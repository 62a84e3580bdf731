/*
 * Connects the notify signal of each property of a source object to one slot, which passes it on
 * as `changed()`.
 */
#include "ChangeForwarder.h"

#include <QMetaProperty>

ChangeForwarder::ChangeForwarder(QObject *source, QObject *parent) : QObject(parent)
{
    const QMetaObject *meta = source->metaObject();
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("forward()"));
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // Properties that share a notify signal get one connection, so a change is passed on once.
        if (property.hasNotifySignal())
            connect(source, property.notifySignal(), this, slot, Qt::UniqueConnection);
    }
}
