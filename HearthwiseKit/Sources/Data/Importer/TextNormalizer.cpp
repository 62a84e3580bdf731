#include "Data/Importer/TextNormalizer.h"

#include "Data/Importer/HtmlEntities.h"

#include <QHash>
#include <QRegularExpression>

namespace {

constexpr int maxDecodeRounds = 8;

bool isNameChar(QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; }

// The handful of references that old pages write without the semicolon.
[[nodiscard]] std::optional<char32_t> legacyEntity(QStringView name)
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

[[nodiscard]] std::optional<char32_t> numericReference(QStringView digits)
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
[[nodiscard]] std::optional<std::pair<char32_t, qsizetype>> readReference(const QString &text, qsizetype at)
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
        QStringLiteral("<\\s*/?\\s*(?:br|p|li|div|h[1-6]|ul|ol|tr|td|section|article|blockquote)\\b[^<>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    if (!text.contains(u'<'))
        return text;
    QString out = text;
    // Block markup separates words; inline markup ("<b>ketchup</b>,") does not.
    out.replace(blockTag, QStringLiteral("\n"));
    out.replace(tag, QString());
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
        // Embeddings, overrides and isolates turn the text after them around
        // ("U+202E" makes "gpj.exe" read backwards in a title or a file name);
        // the marks U+200E and U+200F stay, right-to-left text needs them.
        if ((c.unicode() >= 0x202A && c.unicode() <= 0x202E) || (c.unicode() >= 0x2066 && c.unicode() <= 0x2069))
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

// "((minced))" becomes "(minced)": a pair of brackets that directly wraps
// another pair is dropped. "(for serving (optional))" keeps both.
QString singleBrackets(const QString &text)
{
    if (!text.contains(QLatin1String("((")))
        return text;
    QList<qsizetype> open;
    QHash<qsizetype, qsizetype> closeOf;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'(')
            open.append(i);
        else if (text[i] == u')' && !open.isEmpty())
            closeOf.insert(open.takeLast(), i);
    }
    QList<bool> drop(text.size(), false);
    for (auto outer = closeOf.cbegin(); outer != closeOf.cend(); ++outer) {
        const auto inner = closeOf.constFind(outer.key() + 1);
        if (inner != closeOf.cend() && inner.value() == outer.value() - 1)
            drop[outer.key()] = drop[outer.value()] = true;
    }
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!drop[i])
            out.append(text[i]);
    }
    return out;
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

QStringList splitEnumerated(const QString &text)
{
    // "1." (or "1)", "1、") opens an entry when it stands at the start or after
    // white space or a sentence's end, and is not the start of a decimal.
    static const QRegularExpression marker(
        QStringLiteral("(?:^|(?<=[\\s.!?。！)]))(\\d{1,2})[.)、](?!\\d)\\s*"));
    QList<std::pair<qsizetype, qsizetype>> entries; // start of marker, start of text
    int expected = 1;
    auto it = marker.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(1).toInt() != expected)
            continue;
        if (expected == 1 && !text.left(match.capturedStart()).trimmed().isEmpty())
            return {text};
        entries.append({match.capturedStart(), match.capturedEnd()});
        ++expected;
    }
    if (entries.size() < 2)
        return {text};
    QStringList parts;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const qsizetype end = i + 1 < entries.size() ? entries[i + 1].first : text.size();
        const QString part = text.mid(entries[i].second, end - entries[i].second).trimmed();
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts;
}

QStringList splitLines(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral(
        "\\r\\n|[\\r\\n\\x{2028}\\x{2029}]|<\\s*br\\s*/?\\s*>|"
        "<\\s*/?\\s*(?:p|li|div|ol|ul|h[1-6]|tr|section|article|blockquote)\\b[^<>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    QString source = text;
    // Markup that a page escaped once or twice inside its data ("&lt;p&gt;")
    // is still markup: decode it before splitting, so its blocks part steps.
    for (int round = 0; round < maxDecodeRounds && source.contains(QLatin1String("lt;")); ++round) {
        const QString next = decodeEntities(source);
        if (next == source)
            break;
        source = next;
    }
    QStringList steps;
    const QStringList parts = source.split(breaks);
    for (const QString &part : parts) {
        const QString step = clean(part);
        if (!step.isEmpty())
            steps.append(step);
    }
    return steps;
}

QStringList splitSteps(const QString &text)
{
    // A word of two or more lower-case letters and its full stop (or any word
    // and "!" or "?"), then a capitalised word right after it: "e.g.The" (one
    // letter) and "St.Louis" (a capital in the word) are no paragraph seams.
    static const QRegularExpression seam(
        QStringLiteral("(?<!\\p{L})(?:\\p{Ll}{2,}\\.|\\p{L}+[!?])(?=\\p{Lu}\\p{Ll})"));
    QStringList steps;
    for (const QString &line : splitLines(text)) {
        qsizetype start = 0;
        for (auto it = seam.globalMatch(line); it.hasNext();) {
            const qsizetype at = it.next().capturedEnd();
            steps.append(line.mid(start, at - start).trimmed());
            start = at;
        }
        steps.append(line.mid(start).trimmed());
    }
    steps.removeAll(QString());
    return steps;
}

} // namespace TextNormalizer
