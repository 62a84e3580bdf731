#pragma once

#include "Profile/MailMessage.h"

#include <QString>

#include <functional>

// Hands a composed message to the desktop: to the user's mail program through
// xdg-email (recipients, subject, the body as plain text, the attachments as files
// in the app's private temporary folder), or, where there is no xdg-email, saves the
// whole message as an .eml file that any mail program opens. It never says a message
// went out: the mail program does the sending.
class MailView
{
public:
    struct Outcome {
        enum class Kind { handedToMailProgram, savedAsFile, failed };
        Kind kind = Kind::failed;
        // The .eml file for savedAsFile; what went wrong for failed.
        QString detail;
    };

    // Starts a detached program, answering whether it started. Tests give their own.
    using Launcher = std::function<bool(const QString &program, const QStringList &arguments)>;

    MailView();
    MailView(QString xdgEmail, QString saveFolder, Launcher launcher);

    // Whether a message can leave the app at all: a mail program or a folder to save in.
    bool canSendMail() const;

    [[nodiscard]] Outcome present(const MailMessage &message) const;

    // The arguments for xdg-email with these attachment files.
    static QStringList xdgEmailArguments(const MailMessage &message, const QStringList &attachmentFiles);

private:
    [[nodiscard]] Outcome handToMailProgram(const MailMessage &message) const;
    [[nodiscard]] Outcome save(const MailMessage &message) const;

    QString m_xdgEmail;
    QString m_saveFolder;
    Launcher m_launch;
};
