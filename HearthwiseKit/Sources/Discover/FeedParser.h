#pragma once

#include "Discover/DiscoverFeedItem.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

// Reads RSS 2.0, RSS 1.0 and Atom documents into Discover entries.
//
// Real feeds are often not well-formed XML, so the parser is lenient in stages:
//  1. repair: characters XML forbids are dropped, HTML entity names that XML does not
//     know are turned into character references, and a bare "&" is escaped;
//  2. read: a streaming reader collects the channel title and the entries; when the
//     document still breaks off, every entry completed before the break is kept;
//  3. map: an entry's id is its guid or id, else its link; its picture is the first of
//     media:content, media:thumbnail, an image enclosure and the first <img> of its
//     content; its date comes from an RFC 822 or an RFC 3339 text; relative links are
//     resolved against the feed's own address, and only http and https links are kept.
// Entries without a usable link are dropped.
class FeedParser
{
public:
    struct Result {
        QString title;                 // the feed's own title, the entries' `source`
        QList<DiscoverFeedItem> items; // in document order
        bool complete = true;          // false when the document broke off
        QString error;                 // the reader's complaint when it broke off
    };

    static Result parse(const QByteArray &document, const QUrl &feedUrl);

    // RFC 822 ("Tue, 10 Jun 2003 04:00:00 GMT") or RFC 3339 ("2003-06-10T04:00:00Z");
    // an invalid QDateTime when neither reads.
    static QDateTime parseDate(const QString &text);

    // The document with the repairs of stage 1 applied.
    static QByteArray repair(const QByteArray &document);
};
