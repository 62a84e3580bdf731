/*
 * Builds the pieces of a support mail and puts them together. A kind selects the log line and the
 * localised subject, while the facts fill the HTML body and a folder supplies the attachments.
 * message() only combines what it is given: the facts and the attachments are gathered beforehand,
 * so the file reading can run on a worker through attachmentsLater().
 */
#include "Profile/SupportMail.h"

#include "App/DeviceModel.h"
#include "Environment/AppEnvironment.h"
#include "Localization/L10n.h"
#include "Profile/ProfileTexts.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QtConcurrent/QtConcurrentRun>

namespace Localizable = L10n::Localizable;

namespace SupportMail {

QString logLine(Kind kind)
{
    switch (kind) {
    case Kind::suggestion:
        return QStringLiteral("Нажали \"Предложить идею\"");
    case Kind::problem:
        return QStringLiteral("Нажали \"У меня проблема\"");
    case Kind::translation:
        return QStringLiteral("Нажали \"Ошибка в переводе\"");
    }
    return {};
}

QString subject(Kind kind)
{
    switch (kind) {
    case Kind::suggestion:
        return Localizable::Profile::ContactDeveloper::Suggestion::Email::title();
    case Kind::problem:
        return Localizable::Profile::ContactDeveloper::Problem::Email::title();
    case Kind::translation:
        return Localizable::Profile::ContactDeveloper::Translation::Email::title();
    }
    return {};
}

// Each fact is escaped before its <br> is added, so a device name such as "a<b" shows as text
// while the line break stays markup.
QString body(const Facts &facts)
{
    const auto line = [](const QString &text) { return text.toHtmlEscaped() + QStringLiteral("<br>"); };
    return QStringLiteral("<br><br><br><hr>") + line(QStringLiteral("UUID: ") + facts.userIdentifier)
        + line(facts.versionText) + line(Localizable::Profile::device() + u' ' + facts.deviceName)
        + line(Localizable::Profile::version() + u' ' + facts.systemName + QStringLiteral(": ") + facts.systemVersion)
        + QStringLiteral("<hr>");
}

Facts currentFacts()
{
    const QString product = DeviceModel::productName();
    // The values follow the member order of Facts, since the braces fill it by position. An empty
    // product name falls back to the model identifier, so the device line still names something.
    return {AppEnvironment::userIdentifier(), ProfileTexts::versionText(),
            product.isEmpty() ? DeviceModel::deviceModelIdentifier() : product, QSysInfo::productType(),
            QSysInfo::productVersion()};
}

QList<MailMessage::Attachment> attachments(const QString &folder, qint64 limit)
{
    QList<MailMessage::Attachment> list;
    const QDir directory(folder);
    const QStringList entries = directory.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                    QDir::Name);
    for (const QString &entry : entries) {
        QFile file(directory.filePath(entry));
        if (!file.open(QIODevice::ReadOnly) || QFileInfo(file).isDir())
            continue;
        // The newest lines are at the end of a day file.
        if (file.size() > limit && !file.seek(file.size() - limit))
            continue;
        const QByteArray data = file.read(limit);
        // read() returns an empty array both for a failure and for an empty file; error() tells
        // them apart, so an empty file is still attached.
        if (file.error() != QFileDevice::NoError)
            continue;
        list.append({data, QStringLiteral("text/plain"), entry});
    }
    return list;
}

QFuture<QList<MailMessage::Attachment>> attachmentsLater(const QString &folder, qint64 limit)
{
    // The folder and limit are captured by value because the task may run after the caller's
    // arguments are gone.
    return QtConcurrent::run([folder, limit] { return attachments(folder, limit); });
}

MailMessage message(Kind kind, const QString &recipient, const Facts &facts,
                    const QList<MailMessage::Attachment> &attachments)
{
    return {{recipient}, subject(kind), body(facts), attachments};
}

} // namespace SupportMail
