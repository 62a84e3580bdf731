#pragma once

#include <QJsonObject>
#include <QMutex>
#include <QString>

// A file in the app group that keeps, one JSON object per line, what a program would
// have sent to an outside service that this system does not have. Several programs
// append to the same file; each line is written with one call, so lines never
// interleave. When the file grows past `maxBytes` it becomes "<file>.1" (replacing
// an older one) and a new file begins. Safe to use from several threads.
class JsonLinesOutbox
{
public:
    explicit JsonLinesOutbox(QString filePath, qint64 maxBytes = 1024 * 1024);

    // "<app group>/Analytics/<fileName>".
    static QString pathInAppGroup(const QString &fileName);

    const QString &filePath() const { return m_filePath; }

    // Appends `entry` with the time ("date") and the program ("program") added.
    void append(QJsonObject entry);

private:
    void rotateIfFull();

    const QString m_filePath;
    const qint64 m_maxBytes;
    QMutex m_mutex;
};
