/*
 * Runs the feed parser over fixture files and single date strings and compares the outcome with
 * rows written by hand. The tests come in pairs: a function ending in _data fills a table, and Qt
 * Test then calls the function of the plain name once per row, where QFETCH reads the columns by
 * name. Feed and entry rows take one path: fixture bytes go into FeedParser::parse with a fixed
 * feed address, and the fields of the result are compared. Date rows go to parseDate directly and
 * need no fixture.
 */
#include "Discover/FeedParser.h"

#include <QFile>
#include <QTest>

namespace {

// The directory macro has to be a string literal, as the compiler joins it with "/discover/". A
// fixture that can't be opened ends the whole run through qFatal, so it can't pass for an empty
// feed and show up as a puzzling mismatch.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(SAVORO_TEST_DATA_DIR "/discover/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

const QUrl feedUrl(QStringLiteral("https://example.test/feeds/main.xml"));

} // namespace

class tst_FeedParser : public QObject
{
    Q_OBJECT

private slots:
    void feed_data();
    void feed();
    void entries_data();
    void entries();
    void dates_data();
    void dates();
};

void tst_FeedParser::feed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QStringList>("entryTitles");

    QTest::newRow("picture forms") << "rss-picture-forms.xml" << "Kitchen Notes" << true
                                   << QStringList{"Media content", "Media thumbnail in a group", "Enclosure",
                                                  "Image in the content"};
    QTest::newRow("entities and CDATA") << "rss-entities-cdata.xml" << QStringLiteral("Café & Co") << true
                                        << QStringList{"Pasta & beans fast", QStringLiteral("Fish & chips – classic")};
    // A feed that stops early is not thrown away: the two entries before the break are still
    // expected, along with complete being false.
    QTest::newRow("broken off keeps the finished entries")
        << "rss-broken-truncated.xml" << "Broken Feed" << false << QStringList{"First", "Second"};
    QTest::newRow("control characters dropped")
        << "rss-control-characters.xml" << "CtrlChars" << true << QStringList{"Soup of the day"};
    QTest::newRow("atom") << "atom-basic.xml" << "Atom Bakery" << true << QStringList{"Sourdough", "Rye <3"};
}

void tst_FeedParser::feed()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(bool, complete);
    QFETCH(QStringList, entryTitles);

    const FeedParser::Result result = FeedParser::parse(fixture(file), feedUrl);
    QCOMPARE(result.title, title);
    QCOMPARE(result.complete, complete);
    // Ties the message to the flag in both directions: the broken feed must carry an error text,
    // and a feed read to its end must carry none.
    QCOMPARE(result.error.isEmpty(), complete);
    QStringList titles;
    for (const DiscoverFeedItem &item : result.items) {
        titles << item.title;
        QCOMPARE(item.source, title);
    }
    // Comparing the whole list checks count and order too, so an extra, lost or swapped entry
    // fails here.
    QCOMPARE(titles, entryTitles);
}

void tst_FeedParser::entries_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("image");

    QTest::newRow("guid is the id, media:content") << "rss-picture-forms.xml" << 0 << "guid-a"
                                                   << "https://example.test/a" << "https://example.test/a.jpg";
    // With no guid the link serves as both id and url, so the two columns are equal here and in
    // the two rows that follow.
    QTest::newRow("no guid: link is the id, thumbnail beats a video")
        << "rss-picture-forms.xml" << 1 << "https://example.test/b" << "https://example.test/b"
        << "https://example.test/b-thumb.jpg";
    QTest::newRow("relative link resolved, image enclosure")
        << "rss-picture-forms.xml" << 2 << "https://example.test/c" << "https://example.test/c"
        << "https://example.test/c.png";
    QTest::newRow("first image of the content") << "rss-picture-forms.xml" << 3 << "https://example.test/d"
                                                << "https://example.test/d" << "https://example.test/d.webp";
    // The empty last column stands for an entry without a picture; entries() turns a missing image
    // into an empty string to match it.
    QTest::newRow("bare ampersand in a link") << "rss-entities-cdata.xml" << 0 << "https://example.test/pasta?x=1&y=2"
                                              << "https://example.test/pasta?x=1&y=2" << "";
    QTest::newRow("atom id and alternate link")
        << "atom-basic.xml" << 0 << "tag:example.test,2024:1" << "https://example.test/sourdough"
        << "https://example.test/sourdough.jpg";
    QTest::newRow("atom escaped html content image, resolved")
        << "atom-basic.xml" << 1 << "https://example.test/rye" << "https://example.test/rye"
        << "https://example.test/feeds/rye.jpg";
}

void tst_FeedParser::entries()
{
    QFETCH(QString, file);
    QFETCH(int, index);
    QFETCH(QString, id);
    QFETCH(QString, url);
    QFETCH(QString, image);

    const FeedParser::Result result = FeedParser::parse(fixture(file), feedUrl);
    // at() needs a valid index, so a list that came out too short fails as a plain test failure
    // before it is read.
    QVERIFY(index < result.items.size());
    const DiscoverFeedItem &item = result.items.at(index);
    QCOMPARE(item.id, id);
    QCOMPARE(item.url.toString(), url);
    QCOMPARE(item.image ? item.image->toString() : QString(), image);
}

void tst_FeedParser::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("utc");

    QTest::newRow("rfc822 GMT") << "Tue, 10 Jun 2003 04:00:00 GMT" << "2003-06-10T04:00:00Z";
    QTest::newRow("rfc822 offset") << "Wed, 11 Jun 2003 06:30:00 +0200" << "2003-06-11T04:30:00Z";
    // 10:00 EST is five hours behind UTC, which gives 15:00Z, and the year 03 is read as 2003.
    QTest::newRow("rfc822 no weekday, no seconds, two-digit year, zone name")
        << "1 Jul 03 10:00 EST" << "2003-07-01T15:00:00Z";
    QTest::newRow("rfc822 long month name") << "Mon, 5 January 2015 12:00:00 +0000" << "2015-01-05T12:00:00Z";
    QTest::newRow("rfc3339 Z") << "2024-03-02T10:00:00Z" << "2024-03-02T10:00:00Z";
    // 08:15:30.5 at +01:00 is 07:15:30.5 in UTC. Qt::ISODate prints whole seconds, so this row
    // doesn't tell whether the half second was kept.
    QTest::newRow("rfc3339 fraction and offset") << "2024-03-01T08:15:30.5+01:00" << "2024-03-01T07:15:30Z";
    QTest::newRow("rfc3339 without zone is UTC") << "2024-03-01T08:15:30" << "2024-03-01T08:15:30Z";
    QTest::newRow("nonsense") << "yesterday" << "";
    // A day the month doesn't have must give an invalid date, not roll over into March.
    QTest::newRow("impossible day") << "31 Feb 2020 10:00:00 GMT" << "";
    QTest::newRow("empty") << "" << "";
}

void tst_FeedParser::dates()
{
    QFETCH(QString, text);
    QFETCH(QString, utc);
    const QDateTime date = FeedParser::parseDate(text);
    // Converting to UTC first makes rows with different offsets comparable as text ending in Z; an
    // invalid date becomes the empty string of the last three rows.
    QCOMPARE(date.isValid() ? date.toUTC().toString(Qt::ISODate) : QString(), utc);
}

QTEST_GUILESS_MAIN(tst_FeedParser)
#include "tst_FeedParser.moc"
