/*
 * Parses JSON strictly first and, only if that fails, once more on a repaired copy. The repair
 * strips the wrappers around the script, then walks the bytes once with a flag for being inside a
 * string, since commas, numbers and control characters need different care there. Text that still
 * does not parse gives nothing.
 */
#include "Data/Importer/JsonRepair.h"

#include <cmath>

namespace {

QByteArray withoutWrappers(QByteArray text)
{
    text = text.trimmed();
    for (const char *opener : {"<!--", "//<![CDATA[", "<![CDATA["}) {
        if (text.startsWith(opener))
            text = text.mid(qstrlen(opener)).trimmed();
    }
    // "//]]>" has to be tried before "]]>", which is its ending too; the other way round the two
    // slashes would stay behind and break the JSON.
    for (const char *closer : {"-->", "//]]>", "]]>"}) {
        if (text.endsWith(closer))
            text.chop(qstrlen(closer));
        text = text.trimmed();
    }
    // Runs after the wrappers are gone because the semicolon stands inside them; the loop also
    // takes several, as in "{};;".
    while (text.endsWith(';'))
        text = text.chopped(1).trimmed();
    return text;
}

void appendEscapedControl(QByteArray &out, char c)
{
    switch (c) {
    case '\n': out.append("\\n"); break;
    case '\r': out.append("\\r"); break;
    case '\t': out.append("\\t"); break;
    default: out.append(QByteArray("\\u00") + QByteArray::number(uchar(c), 16).rightJustified(2, '0'));
    }
}

// Index of the next character after `from` that is not white space.
qsizetype nextSignificant(const QByteArray &text, qsizetype from)
{
    while (from < text.size() && (text[from] == ' ' || text[from] == '\n' || text[from] == '\r'
                                     || text[from] == '\t'))
        ++from;
    return from;
}

bool startsNumber(char c) { return c == '-' || (c >= '0' && c <= '9') || c == 'N' || c == 'I'; }

bool continuesNumber(char c)
{
    // Letters count too, so that a word such as NaN or Infinity is taken whole and replaced as one
    // token.
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'
        || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The number (or bare word) that starts at `from`, as it is or as "null" when
// it is not a finite double the JSON reader accepts. Sets `from` to its last byte.
QByteArray readableNumber(const QByteArray &text, qsizetype &from)
{
    qsizetype end = from + 1;
    while (end < text.size() && continuesNumber(text[end]))
        ++end;
    const QByteArray token = text.mid(from, end - from);
    from = end - 1;
    if (token == "true" || token == "false" || token == "null")
        return token;
    bool ok = false;
    const double value = token.toDouble(&ok);
    // "1e400" overflows the double and ends here, as does a word that is no number.
    if (!ok || !std::isfinite(value))
        return "null";
    return token;
}

} // namespace

namespace JsonRepair {

QByteArray repaired(const QByteArray &input)
{
    const QByteArray text = withoutWrappers(input);
    QByteArray out;
    out.reserve(text.size());
    bool inString = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // An escape is copied as a pair, so the quote in \" does not end the string.
            if (c == '\\' && i + 1 < text.size()) {
                out.append(c);
                out.append(text[++i]);
            } else if (c == '"') {
                inString = false;
                out.append(c);
            } else if (uchar(c) < 0x20) {
                appendEscapedControl(out, c);
            } else {
                out.append(c);
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (startsNumber(c)) {
            // The call leaves i on the token's last byte and the loop's ++i steps past it.
            out.append(readableNumber(text, i));
            continue;
        } else if (c == ',') {
            // In "[1,2, ]" the second comma is followed by "]" after the space and is dropped; the
            // first is followed by 2 and stays.
            const qsizetype next = nextSignificant(text, i + 1);
            if (next >= text.size() || text[next] == '}' || text[next] == ']')
                continue;
        }
        out.append(c);
    }
    return out;
}

[[nodiscard]] std::optional<QJsonDocument> parse(const QByteArray &text)
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error == QJsonParseError::NoError)
        return document;
    const QByteArray fixed = repaired(text);
    if (fixed.isEmpty())
        return std::nullopt;
    document = QJsonDocument::fromJson(fixed, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document;
}

} // namespace JsonRepair
