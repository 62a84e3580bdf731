/*
 * Builds a complete mail message as bytes, with small helpers for header lines, dates, wrapped
 * base64 and non-ASCII text. The writer adds the top headers first, then a blank line and a short
 * preamble, then the body part and the attachments, and last the closing boundary. That order is
 * part of the format, since the blank line is what ends a header block.
 */
#include "Profile/MailMessage.h"

#include <QLocale>

namespace {

constexpr char crlf[] = "\r\n";

// Space to tilde counts as plain, and so does an empty text. Control characters do not, so a
// subject or file name with a line break in it takes the encoded form.
bool isPlainAscii(const QString &text)
{
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        if (unit < 0x20 || unit > 0x7E)
            return false;
    }
    return true;
}

// Base64 in lines of 76 characters, each ended by CRLF.
QByteArray base64Lines(const QByteArray &data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray lines;
    // Room for the text and its line ends: 100 bytes give 136 characters in two lines, and 136 + 1
    // * 2 + 2 is the 140 needed.
    lines.reserve(encoded.size() + encoded.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < encoded.size(); i += 76)
        lines += encoded.mid(i, 76) + crlf;
    return lines;
}

// A header with no line ends smuggled in from its value.
QByteArray header(const char *name, const QByteArray &value)
{
    QByteArray clean = value;
    clean.replace('\r', ' ').replace('\n', ' ');
    return QByteArray(name) + ": " + clean + crlf;
}

// "Tue, 29 Dec 2026 10:15:00 +0100", in English whatever the user's language.
QByteArray dateText(const QDateTime &date)
{
    // Offsets are handled in minutes and the sign is written apart, so the divisions below work on
    // a positive number. For -03:30 the offset is -210, the magnitude 210, and the result "-0330".
    const int offset = date.offsetFromUtc() / 60;
    const int magnitude = offset < 0 ? -offset : offset;
    return QLocale::c().toString(date, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1()
        + (offset < 0 ? " -" : " +") + QByteArray::number(magnitude / 60).rightJustified(2, '0')
        + QByteArray::number(magnitude % 60).rightJustified(2, '0');
}

} // namespace

QByteArray MailMessage::encodedHeaderText(const QString &text)
{
    if (isPlainAscii(text))
        return text.toLatin1();
    // Encoded words of at most 75 characters: 45 bytes of UTF-8 give 60 of base64.
    // A word never splits a character's bytes.
    QByteArray words;
    QByteArray chunk;
    // Turns the collected bytes into one encoded word and empties the chunk. With an empty chunk
    // it adds nothing, so an empty word cannot appear.
    const auto flush = [&] {
        if (chunk.isEmpty())
            return;
        if (!words.isEmpty())
            words += "\r\n ";
        words += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is taken as one step, because half a pair has no UTF-8 form of its own.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray bytes = text.mid(i, length).toUtf8();
        // The check comes before the append, so a word may close early: 30 Cyrillic letters are 60
        // bytes, and the first word stops at 22 letters (44 bytes), leaving 8 for the second.
        if (chunk.size() + bytes.size() > 45)
            flush();
        chunk += bytes;
        i += length;
    }
    flush();
    return words;
}

QByteArray MailMessage::parameter(const QByteArray &name, const QString &value)
{
    // A quote or backslash would need escaping inside the quoted form, so such names take the
    // percent-encoded one too. "é.txt" becomes filename*=UTF-8''%C3%A9.txt.
    if (isPlainAscii(value) && !value.contains(u'"') && !value.contains(u'\\'))
        return "; " + name + "=\"" + value.toLatin1() + '"';
    return "; " + name + "*=UTF-8''" + value.toUtf8().toPercentEncoding();
}

QByteArray MailMessage::toRfc5322(const QDateTime &date, const QByteArray &boundary) const
{
    QByteArray message;
    message += header("Date", dateText(date));
    QStringList to;
    for (const QString &recipient : toRecipients)
        to << recipient.trimmed();
    message += header("To", to.join(QStringLiteral(", ")).toUtf8());
    message += header("Subject", encodedHeaderText(subject));
    message += header("MIME-Version", "1.0");
    message += header("Content-Type", "multipart/mixed; boundary=\"" + boundary + '"');
    message += crlf;
    // Text before the first boundary belongs to no part; mail programs that know MIME skip it.
    message += "This is a message in MIME format.";
    message += crlf;

    message += "--" + boundary + crlf;
    message += header("Content-Type", "text/html; charset=UTF-8");
    message += header("Content-Transfer-Encoding", "base64");
    message += crlf;
    message += base64Lines(htmlBody.toUtf8());

    for (const Attachment &attachment : attachments) {
        message += "--" + boundary + crlf;
        message += header("Content-Type", attachment.mimeType.toLatin1() + parameter("name", attachment.filename));
        message += header("Content-Disposition", "attachment" + parameter("filename", attachment.filename));
        message += header("Content-Transfer-Encoding", "base64");
        message += crlf;
        message += base64Lines(attachment.data);
    }
    // The two trailing dashes mark the end of the last part; without them a reader cannot tell
    // that the message is complete.
    message += "--" + boundary + "--" + crlf;
    return message;
}
