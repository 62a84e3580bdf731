#pragma once

#include "Profile/MailMessage.h"

#include <QFuture>
#include <QString>

// The three messages to the developer from the profile screen: what each logs and
// is titled, the HTML body with the facts a support answer needs, and the day log
// files attached as text.
namespace SupportMail {

enum class Kind { problem, suggestion, translation };

// Нажали "У меня проблема" and its two siblings, written when the button is tapped.
QString logLine(Kind kind);
QString subject(Kind kind);

struct Facts {
    QString userIdentifier;
    QString versionText;
    QString deviceName;
    QString systemName;
    QString systemVersion;
};
// Three empty lines for the user's text, a rule, the four facts each ended by <br>,
// a rule; no newline characters. The facts are HTML-escaped.
QString body(const Facts &facts);
// The facts of this machine and build.
Facts currentFacts();

// Each readable entry of the folder, in name order, as "text/plain" named after its
// file; a file longer than `limit` bytes contributes only its newest `limit` bytes.
// An unreadable folder or entry is left out without a report.
QList<MailMessage::Attachment> attachments(const QString &folder, qint64 limit = 1024 * 1024);
// The same, read on a worker thread.
QFuture<QList<MailMessage::Attachment>> attachmentsLater(const QString &folder, qint64 limit = 1024 * 1024);

// The whole message of a kind to `recipient` with these attachments.
MailMessage message(Kind kind, const QString &recipient, const Facts &facts,
                    const QList<MailMessage::Attachment> &attachments);

} // namespace SupportMail
