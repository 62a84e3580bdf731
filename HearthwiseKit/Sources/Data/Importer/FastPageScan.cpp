#include "Data/Importer/FastPageScan.h"

#include "Data/Importer/HtmlDocument.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstring>

namespace {

// Well below the full parse's allowance for attribute comparisons, so a page
// near it is left to the full parse, which then refuses it or not.
constexpr qint64 maxAttributeWork = 10'000'000;

// What the full parse would spend on the page, counted on the way: the
// comparisons of attribute names, and the nodes (elements, attributes, text
// runs, comments, pieces of script text) against its allowance.
struct Work {
    qint64 attributeComparisons = 0;
    qint64 nodes = 0;
    qint64 maxNodes = 0;

    // Answers whether the page stays well within the full parse's budget.
    [[nodiscard]] bool spend(qint64 newNodes, qint64 comparisons = 0)
    {
        nodes += newNodes;
        attributeComparisons += comparisons;
        return attributeComparisons <= maxAttributeWork && nodes <= maxNodes;
    }
};

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

bool startsWithNoCase(const char *at, const char *end, const char *word)
{
    for (; *word; ++word, ++at) {
        if (at >= end || lower(*at) != *word)
            return false;
    }
    return true;
}

// Strict UTF-8 (no overlongs, no surrogates): the parser reads any other page
// as Latin-1 from its first bad byte on, which a small page would not repeat.
bool isUtf8(const QByteArray &bytes)
{
    const auto *s = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto *end = s + bytes.size();
    while (s < end) {
        const unsigned char c = *s;
        if (c < 0x80) {
            ++s;
            continue;
        }
        int length = 0;
        unsigned int min = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 1;
            min = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 2;
            min = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 3;
            min = 0x10000;
        } else {
            return false;
        }
        if (end - s <= length)
            return false;
        unsigned int code = c & (0x3F >> length);
        for (int i = 1; i <= length; ++i) {
            if ((s[i] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (s[i] & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        s += length + 1;
    }
    return true;
}

bool namesUtf8(QByteArray name)
{
    name = name.trimmed().toLower();
    return name == "utf-8" || name == "utf8";
}

struct Attribute {
    QByteArray name;  // lower case
    QByteArray value; // as written, quotes removed
};

struct Tag {
    QByteArray name; // lower case
    QList<Attribute> attributes;
    qsizetype begin = 0;
    qsizetype end = 0; // past '>'
    bool selfClosing = false;

    QByteArray value(const char *attribute) const
    {
        for (const Attribute &entry : attributes) {
            if (entry.name == attribute)
                return entry.value;
        }
        return {};
    }
    // The pairs of names the full parser compares to find repeated attributes.
    qint64 comparisons() const { return qint64(attributes.size()) * (attributes.size() - 1) / 2; }
    bool has(const char *attribute) const
    {
        for (const Attribute &entry : attributes) {
            if (entry.name == attribute)
                return true;
        }
        return false;
    }
};

// Reads the start tag at `at` ('<' and a letter) as the parser does: a name,
// then attributes with quoted, unquoted or no values, up to '>'.
[[nodiscard]] std::optional<Tag> readStartTag(const QByteArray &html, qsizetype at)
{
    const char *data = html.constData();
    const qsizetype size = html.size();
    Tag tag;
    tag.begin = at;
    qsizetype i = at + 1;
    while (i < size && !isSpace(data[i]) && data[i] != '>' && data[i] != '/')
        tag.name.append(lower(data[i++]));
    while (i < size && data[i] != '>') {
        if (isSpace(data[i]) || data[i] == '/') {
            tag.selfClosing = data[i] == '/';
            ++i;
            continue;
        }
        tag.selfClosing = false;
        Attribute attribute;
        while (i < size && !isSpace(data[i]) && data[i] != '=' && data[i] != '>')
            attribute.name.append(lower(data[i++]));
        while (i < size && isSpace(data[i]))
            ++i;
        if (i < size && data[i] == '=') {
            ++i;
            while (i < size && isSpace(data[i]))
                ++i;
            if (i < size && (data[i] == '"' || data[i] == '\'')) {
                const qsizetype close = html.indexOf(data[i], i + 1);
                if (close < 0)
                    return std::nullopt;
                attribute.value = html.mid(i + 1, close - i - 1);
                i = close + 1;
            } else {
                const qsizetype start = i;
                while (i < size && !isSpace(data[i]) && data[i] != '>')
                    ++i;
                attribute.value = html.mid(start, i - start);
            }
        }
        tag.attributes.append(attribute);
    }
    if (i >= size)
        return std::nullopt;
    tag.end = i + 1;
    return tag;
}

// Where the raw text of a script or style ends: at "</" and the element's
// name in any case, the way the parser ends it; -1 when it never ends.
qsizetype rawTextEnd(const QByteArray &html, qsizetype from, const char *name)
{
    const char *data = html.constData();
    const char *end = data + html.size();
    for (qsizetype i = html.indexOf("</", from); i >= 0; i = html.indexOf("</", i + 2)) {
        if (startsWithNoCase(data + i + 2, end, name))
            return i;
    }
    return -1;
}

qsizetype pastClosingBracket(const QByteArray &html, qsizetype from)
{
    const qsizetype close = html.indexOf('>', from);
    return close < 0 ? -1 : close + 1;
}

bool holdsMarker(const QByteArray &value, const QByteArrayList &markers)
{
    if (value.isEmpty())
        return false;
    for (const QByteArray &marker : markers) {
        if (value.contains(marker))
            return true;
    }
    return false;
}

// The elements the full parse treats as having no end tag.
bool isVoid(const QByteArray &name)
{
    static const char *const voids[] = {"area", "base", "basefont", "br", "col", "embed", "frame", "hr", "img",
        "input", "isindex", "link", "meta", "param", "source", "track", "wbr"};
    for (const char *entry : voids) {
        if (name == entry)
            return true;
    }
    return false;
}

// Markup that only the whole tree reads right: recipes in microformats, and
// microdata that refers to other places of the page.
bool needsWholeTree(const Tag &tag)
{
    const QByteArray classes = tag.value("class");
    return tag.has("itemref") || classes.contains("hrecipe") || classes.contains("h-recipe");
}

// A microdata recipe: its properties are all inside it (none refers out).
bool isRecipeScope(const Tag &tag) { return tag.value("itemtype").toLower().contains("recipe"); }

// Past the end tag that balances `tag`, skipping comments and raw text on the
// way; -1 when there is none or the markup inside needs the whole tree.
qsizetype balancedEnd(const QByteArray &html, const Tag &tag, Work &work)
{
    const qsizetype size = html.size();
    const char *data = html.constData();
    int depth = 1;
    qsizetype i = tag.end;
    while ((i = html.indexOf('<', i)) >= 0 && i + 1 < size) {
        const char next = data[i + 1];
        if (next == '!' && html.mid(i, 4) == "<!--") {
            const qsizetype close = html.indexOf("-->", i + 4);
            if (close < 0 || !work.spend(1))
                return -1;
            i = close + 3;
        } else if (next == '/') {
            const qsizetype close = pastClosingBracket(html, i);
            if (close < 0)
                return -1;
            qsizetype nameEnd = i + 2;
            while (nameEnd < close - 1 && !isSpace(data[nameEnd]) && data[nameEnd] != '>')
                ++nameEnd;
            if (html.mid(i + 2, nameEnd - i - 2).toLower() == tag.name && --depth == 0)
                return close;
            i = close;
        } else if (isAsciiLetter(next)) {
            const std::optional<Tag> inner = readStartTag(html, i);
            if (!inner || needsWholeTree(*inner)
                || !work.spend(2 + inner->attributes.size(), inner->comparisons()))
                return -1;
            i = inner->end;
            if (inner->name == "script" || inner->name == "style") {
                const qsizetype textEnd = rawTextEnd(html, inner->end, inner->name.constData());
                if (textEnd < 0 || !work.spend(1 + (textEnd - inner->end) / 1000))
                    return -1;
                i = pastClosingBracket(html, textEnd);
                if (i < 0)
                    return -1;
            } else if (inner->name == tag.name && !inner->selfClosing) {
                ++depth;
            }
        } else {
            const qsizetype close = next == '!' || next == '?' ? pastClosingBracket(html, i) : i + 1;
            if (close < 0)
                return -1;
            i = close;
        }
    }
    return -1;
}

} // namespace

QByteArrayList FastPageScan::quotedNames(const QStringList &xpaths)
{
    static const QRegularExpression quoted(QStringLiteral("'([^']*)'|\"([^\"]*)\""));
    QByteArrayList names;
    for (const QString &xpath : xpaths) {
        for (auto it = quoted.globalMatch(xpath); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const QByteArray name = (match.hasCaptured(1) ? match.captured(1) : match.captured(2)).trimmed().toUtf8();
            if (!name.isEmpty() && !names.contains(name))
                names.append(name);
        }
    }
    return names;
}

std::optional<QByteArray> FastPageScan::reducedPage(const QByteArray &html, const QByteArray &encoding) const
{
    if (html.isEmpty() || (!encoding.trimmed().isEmpty() && !namesUtf8(encoding)) || html.contains('\0')
        || !isUtf8(html))
        return std::nullopt;
    QByteArray head;
    QByteArray body;
    Work work;
    // A margin below the allowance: the estimate counts each text run once,
    // where the parser may hand it over in pieces (character references cut
    // it, "&amp;" alone is three), and it adds elements that the markup implies.
    work.maxNodes = HtmlDocument::nodeAllowance(html.size()) * 2 / 3;
    if (!work.spend(2 * html.count('&')))
        return std::nullopt;
    const char *data = html.constData();
    const qsizetype size = html.size();
    qsizetype i = 0;
    while ((i = html.indexOf('<', i)) >= 0) {
        if (i + 1 >= size)
            break;
        const char next = data[i + 1];
        if (next == '!') {
            if (html.mid(i, 4) == "<!--") {
                const qsizetype close = html.indexOf("-->", i + 4);
                if (close < 0 || !work.spend(1))
                    return std::nullopt;
                i = close + 3;
            } else {
                i = pastClosingBracket(html, i);
                if (i < 0)
                    return std::nullopt;
            }
            continue;
        }
        if (next == '/' || next == '?') {
            i = pastClosingBracket(html, i);
            if (i < 0)
                return std::nullopt;
            continue;
        }
        if (!isAsciiLetter(next)) {
            ++i;
            continue;
        }
        const std::optional<Tag> tag = readStartTag(html, i);
        // The element, its attributes, and the text that follows it.
        if (!tag || !work.spend(2 + tag->attributes.size(), tag->comparisons()))
            return std::nullopt;
        if (tag->name == "script" || tag->name == "style") {
            const qsizetype textEnd = rawTextEnd(html, tag->end, tag->name.constData());
            if (textEnd < 0 || !work.spend(1 + (textEnd - tag->end) / 1000))
                return std::nullopt;
            const qsizetype elementEnd = pastClosingBracket(html, textEnd);
            if (elementEnd < 0)
                return std::nullopt;
            const QByteArray startTag = html.mid(tag->begin, tag->end - tag->begin).toLower();
            // Every script that could hold recipe JSON; the readers choose among them.
            if (tag->name == "script" && (startTag.contains("json") || startTag.contains("next_data")))
                head += html.mid(tag->begin, elementEnd - tag->begin);
            i = elementEnd;
            continue;
        }
        if (needsWholeTree(*tag))
            return std::nullopt;
        const QByteArray classes = tag->value("class");
        if (tag->name == "meta" || tag->name == "base") {
            const QByteArray charset = tag->value("charset");
            const QByteArray content = tag->value("content").toLower();
            if ((!charset.isEmpty() && !namesUtf8(charset))
                || (tag->value("http-equiv").toLower() == "content-type" && content.contains("charset=")
                    && !namesUtf8(content.mid(content.indexOf("charset=") + 8))))
                return std::nullopt;
            head += html.mid(tag->begin, tag->end - tag->begin);
            i = tag->end;
            continue;
        }
        if (isRecipeScope(*tag) || holdsMarker(classes, m_cardMarkers) || holdsMarker(tag->value("id"), m_cardMarkers)) {
            // The outer elements hold the page itself, and an element without
            // content has nothing a reader could pick.
            if (tag->name == "html" || tag->name == "head" || tag->name == "body" || tag->selfClosing)
                return std::nullopt;
            if (isVoid(tag->name)) {
                body += html.mid(tag->begin, tag->end - tag->begin);
                i = tag->end;
                continue;
            }
            // A recipe card or microdata recipe: kept whole, to the end tag
            // that balances its start.
            const qsizetype end = balancedEnd(html, *tag, work);
            if (end < 0)
                return std::nullopt;
            body += html.mid(tag->begin, end - tag->begin);
            body += '\n';
            i = end;
            continue;
        }
        i = tag->end;
    }
    return "<!DOCTYPE html>\n<html><head>" + head + "</head><body>" + body + "</body></html>";
}
