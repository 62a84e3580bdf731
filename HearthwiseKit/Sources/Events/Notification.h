#pragma once

#include <QString>
#include <QVariantMap>

// One notification of the process-wide notification centre.
struct Notification
{
    QString name;
    const void *object = nullptr; // the sender, or null
    QVariantMap userInfo;
};
