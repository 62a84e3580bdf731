#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// A message to hand to the desktop's mail program: recipients, subject, an HTML
// body and attachments, written as one RFC 5322 message with MIME parts
// (multipart/mixed: the body, then each attachment in order, all base64). Texts
// outside ASCII are encoded as the standards ask: the subject as an encoded word,
// file names with the RFC 2231 parameter form.
struct MailMessage {
    struct Attachment {
        QByteArray data;
        QString mimeType;
        QString filename;
        bool operator==(const Attachment &) const = default;
    };

    QStringList toRecipients;
    QString subject;
    QString htmlBody;
    QList<Attachment> attachments;

    // The whole message with CRLF line ends. `boundary` must not occur in the parts;
    // base64 cannot produce the default one's "=_" pair.
    QByteArray toRfc5322(const QDateTime &date = QDateTime::currentDateTime(),
                         const QByteArray &boundary = QByteArrayLiteral("=_savoro_part_boundary")) const;

    // "=?UTF-8?B?...?=" words for a header value outside printable ASCII, else the text.
    static QByteArray encodedHeaderText(const QString &text);
    // ` name="value"` for ASCII, ` name*=UTF-8''percent-encoded` otherwise.
    static QByteArray parameter(const QByteArray &name, const QString &value);
};
