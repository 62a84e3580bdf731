#pragma once

#include <QList>
#include <QString>

// Primary keys as one bound value: a JSON array read in SQL with
// `IN (SELECT value FROM json_each(?))`, so a batch of rows costs one statement.
inline QString sqlKeyList(const QList<qint64> &keys)
{
    QString text;
    text.reserve(keys.size() * 8 + 2);
    text += QLatin1Char('[');
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        text += QString::number(keys[i]);
    }
    text += QLatin1Char(']');
    return text;
}
