#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One committed write as the store's history keeps it: who wrote it, when, and which
// recipes and categories it inserted, updated or deleted (by primary key, in the order
// they were first touched).
struct PersistentHistoryTransaction
{
    enum class ChangeType { insert = 0, update = 1, delete_ = 2 };

    struct Change
    {
        ChangeType changeType = ChangeType::update;
        QString entityName;
        qint64 objectKey = 0;

        bool operator==(const Change &) const = default;
    };

    qint64 number = 0;
    QString author;
    QString contextName;
    QDateTime timestamp;
    QList<Change> changes;
};
