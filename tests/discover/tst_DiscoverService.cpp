/*
 * Runs the feed service against a local HTTP server and checks paging, merging, search,
 * overlapping loads and the choice of language. A test fills a Fixture with feed documents and
 * lists of their addresses, starts a load and waits for loadFinished. The service gets the
 * language and the feed list through callbacks, so a test can change both between loads. The dates
 * made by items() decide the expected order.
 */
#include "Discover/DiscoverService.h"
#include "Discover/FeedFetcher.h"
#include "LocalHttpServer.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

namespace {

// RSS entries "<prefix>0".."<prefix>N-1", entry i dated `newestDay - i` days after
// 2024-01-01, so entry 0 is the newest.
QByteArray items(const QString &prefix, int count, int newestDay)
{
    QByteArray body;
    const QDateTime base(QDate(2024, 1, 1), QTime(12, 0), QTimeZone::utc());
    // For example, items("a", 2, 10) gives a0 on 11 January and a1 on 10 January.
    for (int i = 0; i < count; ++i) {
        const QString id = prefix + QString::number(i);
        body += "<item><title>" + id.toUtf8() + "</title><link>https://example.test/" + id.toUtf8()
                + "</link><pubDate>" + base.addDays(newestDay - i).toString(Qt::RFC2822Date).toUtf8()
                + "</pubDate></item>";
    }
    return body;
}

QByteArray rss(const QString &title, const QByteArray &entries)
{
    return "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>" + title.toUtf8() + "</title>" + entries
           + "</channel></rss>";
}

QByteArray rss(const QString &title, const QString &prefix, int count, int newestDay)
{
    return rss(title, items(prefix, count, newestDay));
}

QStringList titles(const QList<DiscoverFeedItem> &items)
{
    QStringList out;
    for (const DiscoverFeedItem &item : items)
        out << item.title;
    return out;
}

} // namespace

class tst_DiscoverService : public QObject
{
    Q_OBJECT

private slots:
    void firstPageNewestFirstWithoutDuplicates();
    void secondLoadPutsNewEntriesInFront();
    void loadMoreAtTheRightPosition();
    void searchCoversEntriesNotPagedIn();
    void concurrentLoadsShareOneFetch();
    void reloadDuringLoad();
    void stalledFeedTimesOutAlone();
    void languageChoosesTheFeeds();

private:
    // Members are destroyed in reverse order, so the service goes first, while the network
    // manager, the language, the lists and the server it works with still exist. A path missing
    // from feeds is answered with status 200 and an empty body.
    struct Fixture {
        QHash<QByteArray, QByteArray> feeds; // path -> document
        QSet<QByteArray> stalled;
        int delayMs = 0;
        LocalHttpServer server{[this](const LocalHttpServer::Request &request) {
            LocalHttpServer::Response response = LocalHttpServer::text(feeds.value(request.path), "application/rss+xml");
            response.delayMs = delayMs;
            response.neverAnswer = stalled.contains(request.path);
            return response;
        }};
        QNetworkAccessManager network;
        QString language = QStringLiteral("en");
        QHash<QString, QStringList> lists;
        DiscoverService service{[this](const QString &code) { return lists.value(code); },
                                [this] { return language; }, &network};

        void load()
        {
            // The spy's wait() needs a signal that arrives after it starts, so loadFinished has to
            // come from the event loop, not from inside loadFeeds(). A failed QVERIFY returns from
            // load() alone and the test goes on to its next line.
            QSignalSpy finished(&service, &DiscoverService::loadFinished);
            service.loadFeeds();
            QVERIFY(finished.wait(5000));
        }
    };
};

void tst_DiscoverService::firstPageNewestFirstWithoutDuplicates()
{
    Fixture f;
    f.feeds["/a.xml"] = rss("A", "a", 8, 10);
    f.feeds["/b.xml"] = rss("B", "b", 8, 9); // b0 is one day older than a0
    f.lists["en"] = {f.server.url("/a.xml").toString(), f.server.url("/b.xml").toString(),
                     f.server.url("/a.xml").toString()};
    QSignalSpy loading(&f.service, &DiscoverService::isLoadingChanged);
    f.load();
    // a1 and b0 share a date, as do a2 and b1: the a entry is expected first in each tie. The list
    // names /a.xml twice, and the 16 distinct entries are cut to a page of 10, which ends at a5.
    QCOMPARE(titles(f.service.allFeedItems()),
             (QStringList{"a0", "a1", "b0", "a2", "b1", "a3", "b2", "a4", "b3", "a5"}));
    QCOMPARE(f.service.allFeedItems().first().source, QStringLiteral("A"));
    QCOMPARE(loading.size(), 2);
    QCOMPARE(loading.at(0).at(0).toBool(), true);
    QCOMPARE(loading.at(1).at(0).toBool(), false);
    QVERIFY(!f.service.isLoading());
    QVERIFY(!f.service.lastError());
}

void tst_DiscoverService::secondLoadPutsNewEntriesInFront()
{
    Fixture f;
    f.feeds["/a.xml"] = rss("A", "a", 3, 10);
    f.lists["en"] = {f.server.url("/a.xml").toString()};
    f.load();
    QCOMPARE(titles(f.service.allFeedItems()), (QStringList{"a0", "a1", "a2"}));

    // The a entries are served again beside the new ones, so a load that merged without comparing
    // would show them twice.
    f.feeds["/a.xml"] = rss("A", items("n", 2, 20) + items("a", 3, 10));
    f.load();
    QCOMPARE(titles(f.service.allFeedItems()), (QStringList{"n0", "n1", "a0", "a1", "a2"}));
}

void tst_DiscoverService::loadMoreAtTheRightPosition()
{
    Fixture f;
    f.feeds["/a.xml"] = rss("A", "a", 23, 30);
    f.lists["en"] = {f.server.url("/a.xml").toString()};
    f.load();
    QCOMPARE(f.service.allFeedItems().size(), 10);

    f.service.loadMoreIfNeeded(std::nullopt);
    // This copy comes from the last position but gets an unknown id, so nothing may load for it.
    DiscoverFeedItem stranger = f.service.allFeedItems().at(9);
    stranger.id = QStringLiteral("not held");
    f.service.loadMoreIfNeeded(stranger);
    f.service.loadMoreIfNeeded(f.service.allFeedItems().at(4)); // 10 - 5 = 5: not yet
    QCOMPARE(f.service.allFeedItems().size(), 10);

    // Index 5 is the first that triggers, as it reaches 10 - 5. The size is checked without
    // waiting, so the next page has to come from entries already fetched.
    f.service.loadMoreIfNeeded(f.service.allFeedItems().at(5));
    QCOMPARE(f.service.allFeedItems().size(), 20);
    QCOMPARE(f.service.allFeedItems().at(10).title, QStringLiteral("a10"));

    f.service.loadMoreIfNeeded(f.service.allFeedItems().at(19));
    QCOMPARE(f.service.allFeedItems().size(), 23); // the last, short page
    f.service.loadMoreIfNeeded(f.service.allFeedItems().at(22));
    QCOMPARE(f.service.allFeedItems().size(), 23); // nothing past the end
}

void tst_DiscoverService::searchCoversEntriesNotPagedIn()
{
    Fixture f;
    f.feeds["/a.xml"] = rss("Alpha Kitchen", "a", 15, 30);
    f.feeds["/b.xml"] = rss("Beta", "b", 2, 1);
    f.lists["en"] = {f.server.url("/a.xml").toString(), f.server.url("/b.xml").toString()};
    f.load();
    // The feeds give 17 entries and 10 are paged in, so a10 to a14 show that search goes beyond
    // the page. The term is trimmed and matched without regard to case; beta and kitchen match the
    // feed's title, and a blank term gives back the paged list.
    QCOMPARE(titles(f.service.searchItems(QStringLiteral("  A1\n"))),
             (QStringList{"a1", "a10", "a11", "a12", "a13", "a14"}));
    QCOMPARE(titles(f.service.searchItems(QStringLiteral("beta"))), (QStringList{"b0", "b1"}));
    QCOMPARE(f.service.searchItems(QStringLiteral("kitchen")).size(), 15);
    QCOMPARE(f.service.searchItems(QStringLiteral(" ")), f.service.allFeedItems());
}

void tst_DiscoverService::concurrentLoadsShareOneFetch()
{
    Fixture f;
    // The delay keeps the first fetch open while the second loadFeeds() arrives.
    f.delayMs = 100;
    f.feeds["/a.xml"] = rss("A", "a", 3, 10);
    f.lists["en"] = {f.server.url("/a.xml").toString()};
    QSignalSpy finished(&f.service, &DiscoverService::loadFinished);
    f.service.loadFeeds();
    f.service.loadFeeds();
    QVERIFY(finished.wait(5000));
    QCOMPARE(f.server.requests().size(), 1);
    QCOMPARE(f.service.allFeedItems().size(), 3);
    // A later reload fetches on its own; a second completion of the shared load would
    // have come before its completion.
    f.service.reloadFeeds();
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.size(), 2);
    QCOMPARE(f.server.requests().size(), 2);
}

void tst_DiscoverService::reloadDuringLoad()
{
    Fixture f;
    f.delayMs = 150;
    f.feeds["/a.xml"] = rss("A", "a", 4, 10);
    f.lists["en"] = {f.server.url("/a.xml").toString()};
    QSignalSpy loading(&f.service, &DiscoverService::isLoadingChanged);
    QSignalSpy finished(&f.service, &DiscoverService::loadFinished);
    f.service.loadFeeds();
    // Without this wait the reload could come before the server saw the first request, and the
    // test would not cover a fetch replaced halfway.
    QTRY_COMPARE(f.server.requests().size(), 1); // the first load is under way
    f.service.reloadFeeds();
    QVERIFY(f.service.isLoading());
    QVERIFY(finished.wait(5000));
    // One finish for two calls: the replaced load ends without a signal of its own.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(loading.size(), 2); // true once, false once: never cleared early
    QCOMPARE(titles(f.service.allFeedItems()), (QStringList{"a0", "a1", "a2", "a3"}));
    // A stray completion of the replaced load would come before the next reload's.
    f.service.reloadFeeds();
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.size(), 2);
    QCOMPARE(loading.size(), 4);
}

void tst_DiscoverService::stalledFeedTimesOutAlone()
{
    Fixture f;
    f.service.fetcher().setLimits({300, 1024 * 1024, 5});
    f.feeds["/a.xml"] = rss("A", "a", 2, 10);
    f.stalled.insert("/slow.xml");
    // The stalled feed gets no reply and the ftp address is not one the test server serves; the
    // load must still finish within the five seconds of load(), with the entries of /a.xml.
    f.lists["en"] = {f.server.url("/slow.xml").toString(), f.server.url("/a.xml").toString(),
                     QStringLiteral("ftp://example.test/feed.xml")};
    f.load();
    QCOMPARE(titles(f.service.allFeedItems()), (QStringList{"a0", "a1"}));
    QVERIFY(!f.service.isLoading());
}

void tst_DiscoverService::languageChoosesTheFeeds()
{
    Fixture f;
    f.feeds["/en.xml"] = rss("EN", "e", 1, 1);
    f.feeds["/de.xml"] = rss("DE", "d", 1, 1);
    f.lists["en"] = {f.server.url("/en.xml").toString()};
    f.lists["de"] = {f.server.url("/de.xml").toString()};
    f.language.clear(); // nothing chosen yet: English
    // lists has no entry for an empty code, so e0 appears only if the service itself asks for en.
    f.load();
    QCOMPARE(titles(f.service.allFeedItems()), QStringList{"e0"});
    f.language = QStringLiteral("de");
    QSignalSpy finished(&f.service, &DiscoverService::loadFinished);
    // The language is read anew for this load, and d0 replaces e0 instead of joining it.
    f.service.reloadFeeds();
    QVERIFY(finished.wait(5000));
    QCOMPARE(titles(f.service.allFeedItems()), QStringList{"d0"});
}

QTEST_GUILESS_MAIN(tst_DiscoverService)
#include "tst_DiscoverService.moc"
