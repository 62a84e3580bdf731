#include "Data/Importer/TextNormalizer.h"

#include "Data/Importer/HtmlEntities.h"

#include <QRegularExpression>

namespace {

constexpr int maxDecodeRounds = 8;

bool isNameChar(QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; }

// The handful of references that old pages write without the semicolon.
std::optional<char32_t> legacyEntity(QStringView name)
{
    static const struct {
        const char *name;
        char32_t codePoint;
    } legacy[] = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"nbsp", 0xA0}};
    for (const auto &entity : legacy) {
        if (name == QLatin1String(entity.name))
            return entity.codePoint;
    }
    return std::nullopt;
}

std::optional<char32_t> numericReference(QStringView digits)
{
    bool ok = false;
    const bool hex = digits.startsWith(u'x') || digits.startsWith(u'X');
    const uint value = hex ? digits.mid(1).toUInt(&ok, 16) : digits.toUInt(&ok, 10);
    if (!ok || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return char32_t(value);
}

// Reads the reference that starts at `text[at] == '&'`; returns its code
// point and the length it covers.
std::optional<std::pair<char32_t, qsizetype>> readReference(const QString &text, qsizetype at)
{
    qsizetype end = at + 1;
    const bool numeric = end < text.size() && text[end] == u'#';
    if (numeric)
        ++end;
    const qsizetype nameStart = end;
    while (end < text.size() && end - nameStart < 32 && isNameChar(text[end]))
        ++end;
    const QStringView name = QStringView(text).mid(nameStart, end - nameStart);
    if (name.isEmpty())
        return std::nullopt;
    const bool terminated = end < text.size() && text[end] == u';';
    std::optional<char32_t> codePoint;
    if (numeric)
        codePoint = numericReference(name);
    else if (terminated)
        codePoint = HtmlEntities::codePoint(name);
    else
        codePoint = legacyEntity(name);
    if (!codePoint)
        return std::nullopt;
    return std::make_pair(*codePoint, end - at + (terminated ? 1 : 0));
}

QString stripTags(const QString &text)
{
    // Only "<" followed by a letter, "/" or "!" opens markup, so "1 < 2" survives.
    static const QRegularExpression tag(QStringLiteral("<(?:[a-zA-Z/!][^<>]*)>"));
    static const QRegularExpression blockTag(
        QStringLiteral("<\\s*(?:br|/p|/li|/div|/h[1-6])\\b[^<>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    if (!text.contains(u'<'))
        return text;
    QString out = text;
    out.replace(blockTag, QStringLiteral("\n"));
    out.replace(tag, QStringLiteral(" "));
    return out;
}

QString collapseWhitespace(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool pendingSpace = false;
    for (const QChar c : text) {
        // Zero-width spaces and joiners that editors leave behind count as nothing.
        if (c == QChar(0x200B) || c == QChar(0xFEFF) || c == QChar(0x00AD))
            continue;
        if (c.isSpace() || c.category() == QChar::Other_Control) {
            pendingSpace = !out.isEmpty();
            continue;
        }
        if (pendingSpace)
            out.append(u' ');
        pendingSpace = false;
        out.append(c);
    }
    return out;
}

QString singleBrackets(QString text)
{
    while (text.contains(QLatin1String("((")))
        text.replace(QLatin1String("(("), QLatin1String("("));
    while (text.contains(QLatin1String("))")))
        text.replace(QLatin1String("))"), QLatin1String(")"));
    return text;
}

} // namespace

namespace TextNormalizer {

QString decodeEntities(const QString &text)
{
    if (!text.contains(u'&'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (const auto reference = readReference(text, i)) {
                out.append(QString::fromUcs4(&reference->first, 1));
                i += reference->second - 1;
                continue;
            }
        }
        out.append(text[i]);
    }
    return out;
}

QString clean(const QString &text)
{
    QString current = text;
    for (int round = 0; round < maxDecodeRounds; ++round) {
        const QString next = stripTags(decodeEntities(current));
        if (next == current)
            break;
        current = next;
    }
    return singleBrackets(collapseWhitespace(current));
}

QStringList splitLines(const QString &text)
{
    static const QRegularExpression breaks(
        QStringLiteral("\\r\\n|[\\r\\n\\x{2028}\\x{2029}]|<\\s*br\\s*/?\\s*>|</\\s*(?:p|li|div)\\s*>"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList lines;
    const QStringList parts = text.split(breaks);
    for (const QString &part : parts) {
        const QString line = clean(part);
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

} // namespace TextNormalizer
