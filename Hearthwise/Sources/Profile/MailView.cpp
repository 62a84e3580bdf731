/*
 * Delivers a message by one of two routes and reports which one was taken. The mail program comes
 * first: attachments are written to disk, then the program is started with their paths. If that
 * route is absent or fails, the message is written whole into the save folder. An empty program
 * path or an empty folder means that its route does not exist.
 */
#include "Profile/MailView.h"

#include "Utilities/AppTemporaryDirectory.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextDocument>
#include <QUuid>

namespace {

// A file name without path separators or control characters.
QString safeFileName(const QString &name)
{
    QString safe;
    for (const QChar character : name) {
        // Replacing characters one by one keeps the result a single path component: "a/b.txt"
        // becomes "a_b.txt".
        if (character == u'/' || character == u'\\' || character.category() == QChar::Other_Control)
            safe += u'_';
        else
            safe += character;
    }
    // These names stand for no file at all, or for the folder itself or its parent, so a fixed
    // name takes their place.
    if (safe.isEmpty() || safe == u"." || safe == u"..")
        safe = QStringLiteral("attachment.txt");
    return safe;
}

bool writeAtomically(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    // The data reaches its final name at commit(). If opening or writing fails, or fewer bytes are
    // written than given, commit() is not reached and the file object discards what it wrote.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

} // namespace

// findExecutable() answers with an empty string when the program is not on the search path, which
// is how the rest of the class learns that there is none.
MailView::MailView()
    : MailView(QStandardPaths::findExecutable(QStringLiteral("xdg-email")),
               QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
               [](const QString &program, const QStringList &arguments) {
                   return QProcess::startDetached(program, arguments);
               })
{
}

// The launcher must be callable whenever the program path is not empty, as it is called without a
// check.
MailView::MailView(QString xdgEmail, QString saveFolder, Launcher launcher)
    : m_xdgEmail(std::move(xdgEmail)), m_saveFolder(std::move(saveFolder)), m_launch(std::move(launcher))
{
}

bool MailView::canSendMail() const
{
    // This looks at the two paths alone and touches no disk, so present() can still fail after a
    // true answer.
    return !m_xdgEmail.isEmpty() || !m_saveFolder.isEmpty();
}

MailView::Outcome MailView::present(const MailMessage &message) const
{
    if (!m_xdgEmail.isEmpty()) {
        Outcome handed = handToMailProgram(message);
        // A failed hand-over is the final answer only where there is no folder to save in;
        // otherwise the code goes on to save().
        if (handed.kind != Outcome::Kind::failed || m_saveFolder.isEmpty())
            return handed;
    }
    if (m_saveFolder.isEmpty())
        return {Outcome::Kind::failed, QStringLiteral("no mail program and no folder to save the message in")};
    return save(message);
}

QStringList MailView::xdgEmailArguments(const MailMessage &message, const QStringList &attachmentFiles)
{
    // The body is HTML while the program gets plain text, so a text document does the conversion.
    QTextDocument body;
    body.setHtml(message.htmlBody);
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), message.subject,
                          QStringLiteral("--body"), body.toPlainText()};
    for (const QString &file : attachmentFiles)
        arguments << QStringLiteral("--attach") << file;
    // The addresses come last; "--" keeps one that starts with a dash from reading as an option.
    arguments << QStringLiteral("--");
    for (const QString &recipient : message.toRecipients)
        arguments << recipient.trimmed();
    return arguments;
}

MailView::Outcome MailView::handToMailProgram(const MailMessage &message) const
{
    // Each message gets a folder of its own, so same-named attachments never clash.
    const QString folder = QDir(FileManager::appTemporaryDirectory()).filePath(QStringLiteral("Mail-")
                                                                 + QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!QDir().mkpath(folder))
        return {Outcome::Kind::failed, QStringLiteral("cannot make ") + folder};
    QStringList files;
    for (const MailMessage::Attachment &attachment : message.attachments) {
        const QString path = QDir(folder).filePath(safeFileName(attachment.filename));
        if (!writeAtomically(path, attachment.data))
            return {Outcome::Kind::failed, QStringLiteral("cannot write ") + path};
        files << path;
    }
    // The program runs detached and may read the attachments after this returns, so the folder is
    // left in place. True from the launcher means started, and no exit code is looked at.
    if (!m_launch(m_xdgEmail, xdgEmailArguments(message, files)))
        return {Outcome::Kind::failed, QStringLiteral("xdg-email did not start")};
    return {Outcome::Kind::handedToMailProgram, {}};
}

MailView::Outcome MailView::save(const MailMessage &message) const
{
    if (!QDir().mkpath(m_saveFolder))
        return {Outcome::Kind::failed, QStringLiteral("cannot make ") + m_saveFolder};
    // The time is local and of fixed width with the largest unit first, so the names sort by it.
    const QString path = QDir(m_saveFolder).filePath(
        QStringLiteral("Savoro-mail-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))
        + QStringLiteral(".eml"));
    if (!writeAtomically(path, message.toRfc5322()))
        return {Outcome::Kind::failed, QStringLiteral("cannot write ") + path};
    return {Outcome::Kind::savedAsFile, path};
}
