/*
 * Appends timestamped JSON objects to a file, one per line, and moves the file aside once it is
 * full. Each append creates the folder if needed, checks the size, then opens, writes and closes
 * the file, so no handle stays open between calls or across a rotation.
 */
#include "Data/Analytics/JsonLinesOutbox.h"

#include "Foundation/AppGroup.h"
#include "Logging/ProgramLoggers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

JsonLinesOutbox::JsonLinesOutbox(QString filePath, qint64 maxBytes) : m_filePath(std::move(filePath)), m_maxBytes(maxBytes) {}

QString JsonLinesOutbox::pathInAppGroup(const QString &fileName)
{
    return AppGroup::containerPath() + QStringLiteral("/Analytics/") + fileName;
}

// Takes the entry by value to add its own fields; "date" and "program" replace any the caller set.
// Compact JSON escapes line breaks inside strings, so the added newline is the only one.
void JsonLinesOutbox::append(QJsonObject entry)
{
    entry.insert(QStringLiteral("date"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    entry.insert(QStringLiteral("program"), QCoreApplication::applicationName());
    const QByteArray line = QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n';

    // Serialises the threads that share this object; it does not hold back other programs or other
    // outboxes on the same file.
    QMutexLocker lock(&m_mutex);
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    rotateIfFull();
    // Unbuffered append: the whole line goes to the file in one write, after whatever
    // another program appended meanwhile.
    QFile file(m_filePath);
    // A short write counts as a failure too. The entry is then logged as an error and not retried.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) || file.write(line) != line.size()) {
        ProgramLoggers::kit().logUncategorised(
            Scrivano::Level::error,
            QStringLiteral("Cannot append to %1: %2").arg(m_filePath, file.errorString()).toStdString());
    }
}

void JsonLinesOutbox::rotateIfFull()
{
    // The size is checked before the new line is added, so a file can end up past the limit by
    // part of one entry. A file that does not exist has size 0.
    if (QFileInfo(m_filePath).size() < m_maxBytes)
        return;
    const QString previous = m_filePath + QStringLiteral(".1");
    // QFile::rename() does not overwrite an existing file, so the older copy has to go first.
    QFile::remove(previous);
    QFile::rename(m_filePath, previous);
}
