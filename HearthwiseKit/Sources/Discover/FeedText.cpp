#include "Discover/FeedText.h"

#include <QHash>
#include <QRegularExpression>

namespace FeedText {
namespace {

// The HTML entity names that feeds actually use; XML itself knows only five.
const QHash<QByteArray, char32_t> &htmlEntities()
{
    static const QHash<QByteArray, char32_t> table = {
        {"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''},
        {"nbsp", 0x00A0}, {"iexcl", 0x00A1}, {"cent", 0x00A2}, {"pound", 0x00A3}, {"euro", 0x20AC},
        {"copy", 0x00A9}, {"reg", 0x00AE}, {"trade", 0x2122}, {"deg", 0x00B0}, {"plusmn", 0x00B1},
        {"frac14", 0x00BC}, {"frac12", 0x00BD}, {"frac34", 0x00BE}, {"times", 0x00D7}, {"divide", 0x00F7},
        {"laquo", 0x00AB}, {"raquo", 0x00BB}, {"lsquo", 0x2018}, {"rsquo", 0x2019}, {"sbquo", 0x201A},
        {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"bdquo", 0x201E}, {"ndash", 0x2013}, {"mdash", 0x2014},
        {"hellip", 0x2026}, {"bull", 0x2022}, {"middot", 0x00B7}, {"prime", 0x2032}, {"shy", 0x00AD},
        {"agrave", 0x00E0}, {"aacute", 0x00E1}, {"acirc", 0x00E2}, {"auml", 0x00E4}, {"aring", 0x00E5},
        {"aelig", 0x00E6}, {"ccedil", 0x00E7}, {"egrave", 0x00E8}, {"eacute", 0x00E9}, {"ecirc", 0x00EA},
        {"euml", 0x00EB}, {"igrave", 0x00EC}, {"iacute", 0x00ED}, {"icirc", 0x00EE}, {"iuml", 0x00EF},
        {"ntilde", 0x00F1}, {"ograve", 0x00F2}, {"oacute", 0x00F3}, {"ocirc", 0x00F4}, {"ouml", 0x00F6},
        {"oslash", 0x00F8}, {"ugrave", 0x00F9}, {"uacute", 0x00FA}, {"ucirc", 0x00FB}, {"uuml", 0x00FC},
        {"szlig", 0x00DF}, {"Agrave", 0x00C0}, {"Aacute", 0x00C1}, {"Auml", 0x00C4}, {"Ccedil", 0x00C7},
        {"Egrave", 0x00C8}, {"Eacute", 0x00C9}, {"Ecirc", 0x00CA}, {"Ouml", 0x00D6}, {"Uuml", 0x00DC},
        {"oelig", 0x0153}, {"OElig", 0x0152},
    };
    return table;
}

QString codePointText(char32_t codePoint)
{
    return QString::fromUcs4(&codePoint, 1);
}

bool validXmlChar(uint value)
{
    return value == 0x9 || value == 0xA || value == 0xD || (value >= 0x20 && value <= 0xD7FF)
           || (value >= 0xE000 && value <= 0xFFFD) || (value >= 0x10000 && value <= 0x10FFFF);
}

// Length of a character reference starting at `at` ("&#38;", "&#x26;", "&amp;"), or 0.
qsizetype referenceLength(const QByteArray &text, qsizetype at, QByteArray *name)
{
    static const QRegularExpression reference(QStringLiteral("^&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z][A-Za-z0-9]{1,31});"));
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
    const qsizetype upTo = stop < 0 ? in.size() : stop + qsizetype(qstrlen(end));
    out.append(in.mid(from, upTo - from));
    return upTo;
}

} // namespace

QString decodeEntities(const QString &text)
{
    static const QRegularExpression reference(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z][A-Za-z0-9]{1,31});"));
    QString current = text;
    for (int round = 0; round < 4 && current.contains(u'&'); ++round) {
        QString decoded;
        qsizetype last = 0;
        auto it = reference.globalMatch(current);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            const QString name = match.captured(1);
            QString replacement = match.captured(0);
            if (name.startsWith(u'#')) {
                bool ok = false;
                const uint value = name.startsWith(u"#x", Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
                                                                               : name.mid(1).toUInt(&ok, 10);
                if (ok && validXmlChar(value))
                    replacement = codePointText(char32_t(value));
            } else if (const auto found = htmlEntities().constFind(name.toLatin1()); found != htmlEntities().cend()) {
                replacement = codePointText(*found);
            }
            decoded += QStringView(current).mid(last, match.capturedStart(0) - last);
            decoded += replacement;
            last = match.capturedEnd(0);
        }
        decoded += QStringView(current).mid(last);
        if (decoded == current)
            break;
        current = decoded;
    }
    return current;
}

QString plainText(const QString &html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = decodeEntities(html);
    text.replace(tag, QStringLiteral(" "));
    text.replace(QChar(0x00A0), u' ');
    return text.simplified();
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
            } else if (const auto found = htmlEntities().constFind(name); found != htmlEntities().cend()) {
                out.append(numericReference(*found));
            } else {
                out.append("&amp;").append(in.mid(i + 1, length - 1));
            }
            i += length == 0 ? 1 : length;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x20 || c == '\t' || c == '\n' || c == '\r')
                out.append(c);
            ++i;
        }
    }
    return out;
}

} // namespace FeedText
