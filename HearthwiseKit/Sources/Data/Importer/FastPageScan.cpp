#include "Data/Importer/FastPageScan.h"

#include "Data/Importer/HtmlDocument.h"

#include <QRegularExpression>
#include <QVarLengthArray>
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
// The characters of an element name after its first letter, as the parser reads names.
bool isNameChar(char c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == ':' || c == '.' || c == '-';
}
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

bool sameNoCase(QByteArrayView text, const char *word)
{
    return text.compare(QByteArrayView(word), Qt::CaseInsensitive) == 0;
}

bool containsNoCase(QByteArrayView text, const char *word)
{
    const qsizetype length = qsizetype(std::strlen(word));
    for (qsizetype i = 0; i + length <= text.size(); ++i) {
        if (lower(text[i]) == word[0] && text.sliced(i, length).compare(QByteArrayView(word, length), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Views into the page: a tag is read for every element, so nothing of it is copied.
struct Attribute {
    QByteArrayView name;
    QByteArrayView value; // as written, quotes removed
};

struct Tag {
    QByteArrayView name;
    QVarLengthArray<Attribute, 16> attributes;
    qsizetype begin = 0;
    qsizetype end = 0; // past '>'
    bool selfClosing = false;

    bool is(const char *element) const { return sameNoCase(name, element); }
    QByteArrayView value(const char *attribute) const
    {
        for (const Attribute &entry : attributes) {
            if (sameNoCase(entry.name, attribute))
                return entry.value;
        }
        return {};
    }
    // The pairs of names the full parser compares to find repeated attributes.
    qint64 comparisons() const { return qint64(attributes.size()) * (attributes.size() - 1) / 2; }
    bool has(const char *attribute) const
    {
        for (const Attribute &entry : attributes) {
            if (sameNoCase(entry.name, attribute))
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
    while (i < size && isNameChar(data[i]))
        ++i;
    tag.name = QByteArrayView(data + at + 1, i - at - 1);
    // Anything else after the name is read by the parser in ways of its own.
    if (i < size && !isSpace(data[i]) && data[i] != '>' && data[i] != '/')
        return std::nullopt;
    while (i < size && data[i] != '>') {
        if (isSpace(data[i]) || data[i] == '/') {
            tag.selfClosing = data[i] == '/';
            ++i;
            continue;
        }
        tag.selfClosing = false;
        Attribute attribute;
        const qsizetype nameStart = i;
        while (i < size && !isSpace(data[i]) && data[i] != '=' && data[i] != '>')
            ++i;
        attribute.name = QByteArrayView(data + nameStart, i - nameStart);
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
                attribute.value = QByteArrayView(data + i + 1, close - i - 1);
                i = close + 1;
            } else {
                const qsizetype start = i;
                while (i < size && !isSpace(data[i]) && data[i] != '>')
                    ++i;
                attribute.value = QByteArrayView(data + start, i - start);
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
// name in any case, the way the parser ends it; -1 when it never ends, or
// when the end tag names something longer ("</script:"), after which the
// parser goes on reading the script in ways not worth repeating.
qsizetype rawTextEnd(const QByteArray &html, qsizetype from, const char *name)
{
    const char *data = html.constData();
    const char *end = data + html.size();
    const qsizetype length = qsizetype(std::strlen(name));
    for (qsizetype i = html.indexOf("</", from); i >= 0; i = html.indexOf("</", i + 2)) {
        if (startsWithNoCase(data + i + 2, end, name))
            return i + 2 + length < html.size() && isNameChar(data[i + 2 + length]) ? -1 : i;
    }
    return -1;
}

qsizetype pastClosingBracket(const QByteArray &html, qsizetype from)
{
    const qsizetype close = html.indexOf('>', from);
    return close < 0 ? -1 : close + 1;
}

bool holdsMarker(QByteArrayView value, const QByteArrayList &markers)
{
    if (value.isEmpty())
        return false;
    for (const QByteArray &marker : markers) {
        if (value.contains(marker))
            return true;
    }
    return false;
}

// Whether one of the space-separated names in `value` is a marker.
bool namesMarker(QByteArrayView value, const QByteArrayList &markers)
{
    for (const QByteArray &name : value.toByteArray().simplified().split(' ')) {
        if (!name.isEmpty() && markers.contains(name))
            return true;
    }
    return false;
}

// The elements the full parse treats as having no end tag.
bool isVoid(QByteArrayView name)
{
    static const char *const voids[] = {"area", "base", "basefont", "br", "col", "embed", "frame", "hr", "img",
        "input", "isindex", "link", "meta", "param", "source", "track", "wbr"};
    for (const char *entry : voids) {
        if (sameNoCase(name, entry))
            return true;
    }
    return false;
}

// Markup that only the whole tree reads right: recipes in microformats, and
// microdata that refers to other places of the page.
bool needsWholeTree(const Tag &tag)
{
    const QByteArrayView classes = tag.value("class");
    return tag.has("itemref") || classes.contains("hrecipe") || classes.contains("h-recipe");
}

// A microdata recipe: its properties are all inside it (none refers out).
bool isRecipeScope(const Tag &tag) { return containsNoCase(tag.value("itemtype"), "recipe"); }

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
            while (nameEnd < close - 1 && isNameChar(data[nameEnd]))
                ++nameEnd;
            if (QByteArrayView(data + i + 2, nameEnd - i - 2).compare(tag.name, Qt::CaseInsensitive) == 0 && --depth == 0)
                return close;
            i = close;
        } else if (isAsciiLetter(next)) {
            const std::optional<Tag> inner = readStartTag(html, i);
            if (!inner || needsWholeTree(*inner)
                || !work.spend(2 + inner->attributes.size(), inner->comparisons()))
                return -1;
            i = inner->end;
            if (inner->is("script") || inner->is("style")) {
                const qsizetype textEnd = rawTextEnd(html, inner->end, inner->is("script") ? "script" : "style");
                if (textEnd < 0 || !work.spend(1 + (textEnd - inner->end) / 1000))
                    return -1;
                i = pastClosingBracket(html, textEnd);
                if (i < 0)
                    return -1;
            } else if (inner->name.compare(tag.name, Qt::CaseInsensitive) == 0 && !inner->selfClosing) {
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
        if (tag->is("script") || tag->is("style")) {
            const qsizetype textEnd = rawTextEnd(html, tag->end, tag->is("script") ? "script" : "style");
            if (textEnd < 0 || !work.spend(1 + (textEnd - tag->end) / 1000))
                return std::nullopt;
            const qsizetype elementEnd = pastClosingBracket(html, textEnd);
            if (elementEnd < 0)
                return std::nullopt;
            const QByteArrayView startTag(data + tag->begin, tag->end - tag->begin);
            // Every script that could hold recipe JSON; the readers choose among them.
            if (tag->is("script") && (containsNoCase(startTag, "json") || containsNoCase(startTag, "next_data")))
                head += html.mid(tag->begin, elementEnd - tag->begin);
            i = elementEnd;
            continue;
        }
        if (needsWholeTree(*tag))
            return std::nullopt;
        const QByteArrayView classes = tag->value("class");
        if (tag->is("meta") || tag->is("base")) {
            const QByteArrayView charset = tag->value("charset");
            const QByteArray content = tag->value("content").toByteArray().toLower();
            if ((!charset.isEmpty() && !namesUtf8(charset.toByteArray()))
                || (sameNoCase(tag->value("http-equiv"), "content-type") && content.contains("charset=")
                    && !namesUtf8(content.mid(content.indexOf("charset=") + 8))))
                return std::nullopt;
            head += html.mid(tag->begin, tag->end - tag->begin);
            i = tag->end;
            continue;
        }
        if (tag->is("html") || tag->is("head") || tag->is("body")) {
            // The page's own frame is not copied: a card found by it (one of
            // its class names) would be the whole page.
            if (isRecipeScope(*tag) || namesMarker(classes, m_cardMarkers) || namesMarker(tag->value("id"), m_cardMarkers))
                return std::nullopt;
            i = tag->end;
            continue;
        }
        if (isRecipeScope(*tag) || holdsMarker(classes, m_cardMarkers) || holdsMarker(tag->value("id"), m_cardMarkers)) {
            if (isVoid(tag->name)) {
                body += html.mid(tag->begin, tag->end - tag->begin);
                i = tag->end;
                continue;
            }
            // An element the parser closes at once ("<div/>") has no content to read.
            if (tag->selfClosing)
                return std::nullopt;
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
