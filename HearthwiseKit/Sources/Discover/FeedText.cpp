/*
 * Prepares feed text at two points: repairXml() works on the raw bytes before the XML reader sees
 * them, while decodeEntities() and plainText() work on strings taken from the document afterwards.
 * The repair is a single pass that copies the input to a new buffer and changes only ampersands
 * and control bytes outside CDATA sections and comments.
 */
#include "Discover/FeedText.h"

#include "Data/Importer/HtmlEntities.h"
#include "Data/Importer/TextNormalizer.h"

#include <QRegularExpression>

namespace FeedText {
namespace {

// Length of a character reference starting at `at` ("&#38;", "&#x26;", "&amp;"), or 0.
qsizetype referenceLength(const QByteArray &text, qsizetype at, QByteArray *name)
{
    static const QRegularExpression reference(QStringLiteral("^&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z][A-Za-z0-9]{1,31});"));
    // 40 bytes are enough, as the longest reference matched is 34: "&", 32 name characters and
    // ";". Latin-1 keeps one character per byte, so the matched length is also a byte count.
    const QString head = QString::fromLatin1(text.mid(at, 40));
    const QRegularExpressionMatch match = reference.match(head);
    if (!match.hasMatch())
        return 0;
    *name = match.captured(1).toLatin1();
    return match.capturedLength(0);
}

QByteArray numericReference(char32_t codePoint)
{
    return "&#" + QByteArray::number(uint(codePoint)) + ';';
}

qsizetype copyVerbatimUntil(const QByteArray &in, qsizetype from, const char *end, QByteArray &out)
{
    const qsizetype stop = in.indexOf(end, from);
    // If the end mark is missing, the rest of the input is copied and the caller's loop ends.
    const qsizetype upTo = stop < 0 ? in.size() : stop + qsizetype(qstrlen(end));
    out.append(in.mid(from, upTo - from));
    return upTo;
}

} // namespace

QString decodeEntities(const QString &text)
{
    // Feeds escape their HTML once or twice: decode until nothing changes.
    QString current = text;
    for (int round = 0; round < 4; ++round) {
        const QString next = TextNormalizer::decodeEntities(current);
        if (next == current)
            break;
        current = next;
    }
    return current;
}

QString plainText(const QString &html)
{
    // Titles carry the same markup and references as recipe pages.
    return TextNormalizer::clean(html);
}

QByteArray repairXml(const QByteArray &in)
{
    QByteArray out;
    out.reserve(in.size() + in.size() / 16);
    qsizetype i = 0;
    while (i < in.size()) {
        const char c = in[i];
        if (c == '<' && in.mid(i, 9) == "<![CDATA[") {
            i = copyVerbatimUntil(in, i, "]]>", out);
        } else if (c == '<' && in.mid(i, 4) == "<!--") {
            i = copyVerbatimUntil(in, i, "-->", out);
        } else if (c == '&') {
            QByteArray name;
            const qsizetype length = referenceLength(in, i, &name);
            if (length == 0) {
                out.append("&amp;");
            } else if (name.startsWith('#') || name == "amp" || name == "lt" || name == "gt" || name == "quot"
                       || name == "apos") {
                out.append(in.mid(i, length));
            } else if (const std::optional<char32_t> codePoint = HtmlEntities::codePoint(QString::fromLatin1(name))) {
                // A numeric reference needs no declaration in XML, unlike the HTML name it
                // replaces.
                out.append(numericReference(*codePoint));
            } else {
                // An unknown name stays visible as text: only its "&" is escaped, and "foo;"
                // follows unchanged.
                out.append("&amp;").append(in.mid(i + 1, length - 1));
            }
            // A bare "&" advances by one byte only, so what follows it is examined in its own
            // right.
            i += length == 0 ? 1 : length;
        } else {
            // Cast first: where char is signed, the bytes of non-ASCII UTF-8 letters are negative
            // and would fail the test against 0x20.
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x20 || c == '\t' || c == '\n' || c == '\r')
                out.append(c);
            ++i;
        }
    }
    return out;
}

} // namespace FeedText
