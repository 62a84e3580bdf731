/*
 * Writes each attribution call as a line in a local file. The public methods differ only in the
 * name and fields they pass to record(), which also keeps the name in memory. The list covers this
 * object's lifetime, while the file keeps growing across runs.
 */
#include "AttributionGateway.h"

#include "Environment/AppEnvironment.h"
#include "Foundation/AppGroup.h"
#include "Logging/ProgramLoggers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

AttributionGateway::AttributionGateway(QString recordFilePath) : m_recordFilePath(std::move(recordFilePath)) {}

QString AttributionGateway::defaultRecordFilePath()
{
    return AppGroup::containerPath() + QStringLiteral("/Attribution/calls.jsonl");
}

void AttributionGateway::setup()
{
    // Fetching the identifier may create and store one, if neither copy exists yet.
    record(QStringLiteral("setup"), AppEnvironment::userIdentifier());
}

void AttributionGateway::didBecomeActive()
{
    record(QStringLiteral("didBecomeActive"), QString());
}

void AttributionGateway::handleOpenURL(const QString &url)
{
    record(QStringLiteral("handleOpenURL"), QString(), url);
}

void AttributionGateway::record(const QString &call, const QString &userIdentifier, const QString &url)
{
    // Noted before the file is touched, so recordedCalls() includes calls whose line could not be
    // written.
    m_calls.append(call);
    QJsonObject line{{QStringLiteral("call"), call},
                     {QStringLiteral("date"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
                     {QStringLiteral("isRelease"), AppEnvironment::configuration().isRelease()}};
    if (!userIdentifier.isEmpty())
        line.insert(QStringLiteral("userIdentifier"), userIdentifier);
    if (!url.isEmpty())
        line.insert(QStringLiteral("url"), url);

    // Opening for append creates a missing file but not its folders.
    QDir().mkpath(QFileInfo(m_recordFilePath).absolutePath());
    QFile file(m_recordFilePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        ProgramLoggers::kit().error(QStringLiteral("Cannot record attribution call in %1: %2")
                                        .arg(m_recordFilePath, file.errorString())
                                        .toStdString(),
                                    Scrivano::Category::general);
        return;
    }
    // Compact JSON contains no raw line breaks, so each call stays on one line.
    file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}
