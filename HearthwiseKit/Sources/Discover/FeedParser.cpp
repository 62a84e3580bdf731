/*
 * Turns a feed document into Discover entries. parse() repairs the bytes, walks the tags with a
 * depth counter, gathers each entry's raw texts in a RawEntry through readEntryChild(), and maps
 * them with mapEntry() only after the walk. Because mapping comes last, the feed title, used as
 * the source of its entries, may stand after them in the document. The counter and the reader must
 * stay in step: where a helper consumes an end tag, parse() has to lower the depth itself.
 */
#include "Discover/FeedParser.h"

#include "Discover/FeedText.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTimeZone>
#include <QXmlStreamReader>

namespace {

// Entry fields as read, before they are mapped to an item.
struct RawEntry {
    QString id;
    QString title;
    QString link;
    QString date;
    // Rank of the element that `date` came from, as given by dateRank(); 0 while none was read.
    int dateRank = 0;
    QString content;
    QString mediaContent;
    QString mediaThumbnail;
    QString enclosure;
};

bool isEntryElement(QStringView name)
{
    return name == u"item" || name == u"entry";
}

bool isFeedElement(QStringView name)
{
    return name == u"channel" || name == u"feed";
}

bool looksLikeImage(const QXmlStreamAttributes &attributes)
{
    const QString medium = attributes.value(QLatin1String("medium")).toString();
    const QString type = attributes.value(QLatin1String("type")).toString();
    // A declared medium decides alone, then the MIME type; the file ending counts only when both
    // are missing, so "soup.JPG?w=200" passes as an image.
    if (!medium.isEmpty())
        return medium == u"image";
    if (!type.isEmpty())
        return type.startsWith(u"image/");
    static const QRegularExpression imagePath(QStringLiteral("\\.(jpe?g|png|webp|gif|avif)(\\?|$)"),
                                              QRegularExpression::CaseInsensitiveOption);
    return imagePath.match(attributes.value(QLatin1String("url"))).hasMatch();
}

// Atom has several links per entry; the article is the "alternate" one (the default rel).
bool isArticleLink(const QXmlStreamAttributes &attributes)
{
    const QString rel = attributes.value(QLatin1String("rel")).toString();
    return rel.isEmpty() || rel == u"alternate";
}

// Publication dates beat the Dublin Core date, which beats the last update.
int dateRank(QStringView name)
{
    if (name == u"pubDate" || name == u"published")
        return 3;
    if (name == u"dc:date")
        return 2;
    return name == u"updated" ? 1 : 0;
}

void readEntryChild(QXmlStreamReader &reader, RawEntry &entry)
{
    // Copied, because the reader's view of the name does not outlast the reads below.
    const QString name = reader.qualifiedName().toString();
    const QXmlStreamAttributes attributes = reader.attributes();
    if (name == u"media:content" || name == u"media:thumbnail" || name == u"enclosure") {
        const QString url = attributes.value(QLatin1String("url")).toString();
        QString &slot = name == u"media:content"   ? entry.mediaContent
                        : name == u"media:thumbnail" ? entry.mediaThumbnail
                                                     : entry.enclosure;
        // The first usable address wins. A thumbnail is an image by definition, while the other
        // two can carry audio or video and must pass looksLikeImage().
        if (slot.isEmpty() && !url.isEmpty() && (name == u"media:thumbnail" || looksLikeImage(attributes)))
            slot = url;
        if (name == u"media:content")
            return; // its media:thumbnail children are read as entry children too
        reader.skipCurrentElement();
        return;
    }
    if (name == u"media:group")
        return; // descend: its children are the media elements above
    if (name == u"link") {
        const QString href = attributes.value(QLatin1String("href")).toString();
        // An href marks the Atom form, where the address is an attribute; without one the address
        // is the element's text, as in RSS.
        if (!href.isEmpty()) {
            if (entry.link.isEmpty() && isArticleLink(attributes))
                entry.link = href;
            if (attributes.value(QLatin1String("rel")) == u"enclosure" && entry.enclosure.isEmpty() && looksLikeImage(attributes))
                entry.enclosure = href;
            reader.skipCurrentElement();
            return;
        }
        const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        if (entry.link.isEmpty())
            entry.link = text;
        return;
    }
    // Read even for names not used below: this moves past the whole element, so a title nested in,
    // say, an Atom source element is not taken for the entry's own.
    const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
    if (name == u"guid" || name == u"id") {
        if (entry.id.isEmpty())
            entry.id = text.trimmed();
    } else if (name == u"title") {
        entry.title = text;
    } else if (const int rank = dateRank(name); rank > entry.dateRank) {
        // Only a higher rank replaces the date: "published" (3) displaces an earlier "updated"
        // (1), and a later "updated" is ignored. Names that are not dates rank 0 and so never get
        // here.
        entry.date = text.trimmed();
        entry.dateRank = rank;
    } else if (name == u"content:encoded" || name == u"content") {
        entry.content = text; // the full article beats the summary
    } else if ((name == u"description" || name == u"summary") && entry.content.isEmpty()) {
        entry.content = text;
    }
}

[[nodiscard]] std::optional<QUrl> resolveWebUrl(const QString &text, const QUrl &base)
{
    const QString trimmed = FeedText::decodeEntities(text.trimmed());
    // Needed because an empty reference would resolve to the feed's own address.
    if (trimmed.isEmpty())
        return std::nullopt;
    const QUrl url = base.resolved(QUrl(trimmed));
    // Tested after resolving, since a relative "/soup" gets its scheme and host only from the
    // feed's address. Absolute mailto or data addresses end here too.
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https") || url.host().isEmpty())
        return std::nullopt;
    return url;
}

[[nodiscard]] std::optional<QUrl> firstContentImage(const QString &html, const QUrl &base)
{
    // The closing quote has to be the same character as the opening one, so an apostrophe inside a
    // double-quoted address does not cut it short.
    static const QRegularExpression img(QStringLiteral("<img\\b[^>]*?\\bsrc\\s*=\\s*([\"'])(.*?)\\1"),
                                        QRegularExpression::CaseInsensitiveOption
                                            | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = img.match(html);
    if (!match.hasMatch())
        return std::nullopt;
    return resolveWebUrl(match.captured(2), base);
}

[[nodiscard]] std::optional<DiscoverFeedItem> mapEntry(const RawEntry &entry, const QString &source, const QUrl &feedUrl)
{
    const std::optional<QUrl> url = resolveWebUrl(entry.link, feedUrl);
    if (!url)
        return std::nullopt;
    DiscoverFeedItem item;
    item.url = *url;
    item.id = entry.id.isEmpty() ? url->toString() : entry.id;
    item.title = FeedText::plainText(entry.title);
    item.source = source;
    item.pubDate = FeedParser::parseDate(entry.date);
    // A candidate that does not resolve to a web address yields nullopt and the next one is tried,
    // so an unusable picture does not hide a usable one.
    for (const QString *candidate : {&entry.mediaContent, &entry.mediaThumbnail, &entry.enclosure}) {
        if ((item.image = resolveWebUrl(*candidate, feedUrl)))
            break;
    }
    if (!item.image)
        item.image = firstContentImage(entry.content, feedUrl);
    return item;
}

int monthNumber(QStringView name)
{
    static const QStringList months = {QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"), QStringLiteral("apr"), QStringLiteral("may"), QStringLiteral("jun"),
                                       QStringLiteral("jul"), QStringLiteral("aug"), QStringLiteral("sep"), QStringLiteral("oct"), QStringLiteral("nov"), QStringLiteral("dec")};
    // indexOf() gives -1 for an unknown name, hence 0 here, which parseRfc822() rejects. Three
    // letters are enough: "September" becomes "sep", index 8, month 9.
    return int(months.indexOf(name.left(3).toString().toLower())) + 1;
}

// Offsets of the zone names RFC 822 allows; unknown names count as UTC.
int zoneOffsetSeconds(const QString &zone)
{
    if (zone.isEmpty())
        return 0;
    if (zone.front() == u'+' || zone.front() == u'-') {
        const int sign = zone.front() == u'-' ? -1 : 1;
        const QString digits = QString(zone.mid(1)).remove(u':');
        if (digits.size() != 4)
            return 0;
        // For "-05:30" the digits are "0530", which gives -(5 * 3600 + 30 * 60) = -19800 seconds.
        return sign * (digits.left(2).toInt() * 3600 + digits.mid(2).toInt() * 60);
    }
    static const QHash<QString, int> names = {{QStringLiteral("EST"), -5}, {QStringLiteral("EDT"), -4}, {QStringLiteral("CST"), -6}, {QStringLiteral("CDT"), -5},
                                             {QStringLiteral("MST"), -7}, {QStringLiteral("MDT"), -6}, {QStringLiteral("PST"), -8}, {QStringLiteral("PDT"), -7}};
    return names.value(zone.toUpper(), 0) * 3600;
}

QDateTime parseRfc822(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(?:[A-Za-z]+,?\\s*)?(\\d{1,2})\\s+([A-Za-z]+)\\.?\\s+(\\d{2,4})\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?"
        "\\s*([+-]\\d{2}:?\\d{2}|[A-Za-z]{1,5})?"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    const int month = monthNumber(match.captured(2));
    int year = match.captured(3).toInt();
    // Two-digit years split at 50: "03" is 2003, "49" is 2049 and "97" is 1997.
    if (match.captured(3).size() == 2)
        year += year < 50 ? 2000 : 1900;
    const QDate date(year, month, match.captured(1).toInt());
    // When the text has no seconds, the sixth capture is empty and toInt() makes it 0.
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    if (month == 0 || !date.isValid() || !time.isValid())
        return {};
    const int offset = zoneOffsetSeconds(match.captured(7));
    // Held in UTC whatever zone was written: 04:00 with "+0200" becomes 02:00.
    return QDateTime(date, time, QTimeZone(offset)).toUTC();
}

} // namespace

QDateTime FeedParser::parseDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    QDateTime iso = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!iso.isValid())
        iso = QDateTime::fromString(trimmed, Qt::ISODate);
    if (iso.isValid()) {
        // A date without a zone is read as UTC rather than as this machine's time.
        if (iso.timeSpec() == Qt::LocalTime)
            iso.setTimeZone(QTimeZone::utc());
        return iso.toUTC();
    }
    return parseRfc822(trimmed);
}

QByteArray FeedParser::repair(const QByteArray &document)
{
    return FeedText::repairXml(document);
}

FeedParser::Result FeedParser::parse(const QByteArray &document, const QUrl &feedUrl)
{
    Result result;
    QXmlStreamReader reader(repair(document));
    // Broken feeds use prefixes they never declare; names are matched as written.
    reader.setNamespaceProcessing(false);

    QList<RawEntry> entries;
    std::optional<RawEntry> current;
    // The root element is at depth 1. In RSS the channel is at 2 and its title at 3, while the
    // title of a channel image, at 4, is passed over; in Atom the feed is at 1 and its title at 2.
    int depth = 0;
    int entryDepth = -1;
    int feedDepth = -1;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // An entry is stored only at its own end tag, so one that a broken document cuts off
            // is left out.
            if (depth == entryDepth && current) {
                entries.append(*current);
                current.reset();
                entryDepth = -1;
            }
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        const QStringView name = reader.qualifiedName();
        if (current) {
            // Keeps the entry's end recognisable: in an item at depth 3 a title raises the count
            // to 4, and as its end tag is already consumed, the count returns to 3 here. After
            // media:content or media:group the reader still stands on the start tag, and the loop
            // lowers the count when it meets the end tag.
            const int before = depth;
            readEntryChild(reader, *current);
            // readElementText and skipCurrentElement consume the end tag themselves.
            if (reader.tokenType() == QXmlStreamReader::EndElement && depth == before)
                --depth;
        } else if (isEntryElement(name)) {
            // Accepted at whatever depth, since RSS 1.0 places its items beside the channel and
            // not inside it.
            current = RawEntry{};
            entryDepth = depth;
        } else if (isFeedElement(name) && feedDepth < 0) {
            feedDepth = depth;
        } else if (name == u"title" && depth == feedDepth + 1 && result.title.isEmpty()) {
            result.title = FeedText::plainText(reader.readElementText(QXmlStreamReader::IncludeChildElements));
            --depth;
        }
    }
    if (reader.hasError()) {
        result.complete = false;
        result.error = reader.errorString();
    }
    for (const RawEntry &entry : std::as_const(entries)) {
        if (std::optional<DiscoverFeedItem> item = mapEntry(entry, result.title, feedUrl))
            result.items.append(*item);
    }
    return result;
}
