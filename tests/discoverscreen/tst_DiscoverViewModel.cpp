// The Discover screen's model over feeds of our own served on 127.0.0.1.
#include "Discover/DiscoverViewModel.h"
#include "Discover/FeedItemListModel.h"
#include "Discover/LanguageNames.h"
#include "LocalHttpServer.h"

#include "../store/StoreFixture.h"

#include "Discover/DiscoverService.h"
#include "Settings/AppRemoteConfig.h"
#include "Settings/AppSettings.h"
#include "Settings/SettingsService.h"
#include "Settings/UserDefaults.h"

#include <QAbstractItemModelTester>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

namespace {

// Numbers the entries from 0 and dates each a day before the last, so they are newest first.
// feed("e", 3) gives "Soup e0" on 1 January 2026, "Soup e1" on 31 December 2025 and "Soup e2" on
// 30 December.
QByteArray feed(const QString &prefix, int count, const QString &titleWord = QStringLiteral("Soup"))
{
    QByteArray body = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>" + prefix.toUtf8() + " kitchen</title>";
    const QDateTime base(QDate(2026, 1, 1), QTime(12, 0), QTimeZone::utc());
    for (int i = 0; i < count; ++i) {
        const QByteArray id = (prefix + QString::number(i)).toUtf8();
        body += "<item><title>" + titleWord.toUtf8() + " " + id + "</title><link>https://example.test/" + id
                + "</link><pubDate>" + base.addDays(-i).toString(Qt::RFC2822Date).toUtf8() + "</pubDate></item>";
    }
    return body + "</channel></rss>";
}

QStringList titles(const FeedItemListModel &model)
{
    QStringList list;
    for (const DiscoverFeedItem &item : model.items())
        list << item.title;
    return list;
}

} // namespace

class tst_DiscoverViewModel : public QObject
{
    Q_OBJECT

    struct Fixture {
        // Maps a request path to the feed served there. Tests may change it between loads, as the
        // server reads it anew for each request; a path not in it gets an empty body.
        QHash<QByteArray, QByteArray> feeds;
        int delayMs = 0;
        // Members from here on use the ones above: the handler reads the feeds and the delay, the
        // service asks the server and the settings, the model works on the service, and the tester
        // on the model's list. Keep this order, since it is also what makes destruction run from
        // user to used. The callbacks capture this, so a Fixture must stay where it was created.
        LocalHttpServer server{[this](const LocalHttpServer::Request &request) {
            auto response = LocalHttpServer::text(feeds.value(request.path), "application/rss+xml");
            response.delayMs = delayMs;
            return response;
        }};
        QNetworkAccessManager network;
        std::shared_ptr<CoreDataService> store = StoreFixture::loadedService(AppTarget::app);
        std::shared_ptr<AppRemoteConfig> remoteConfig = std::make_shared<AppRemoteConfig>();
        std::shared_ptr<SettingsService> settings = std::make_shared<SettingsService>(*remoteConfig);
        AppSettings appSettings{AppTarget::tests, remoteConfig, settings, store};
        DiscoverService service{[this](const QString &code) {
                                    return QStringList{server.url("/" + code + ".xml").toString()};
                                },
            [this] { return appSettings.discoverLanguage(); }, &network};
        DiscoverViewModel model{&service, &appSettings, settings.get()};
        // Watches the list for the whole test and reports a model that breaks the rules of item
        // models, such as rows changing without the matching signals, as a test failure.
        QAbstractItemModelTester tester{model.items(), QAbstractItemModelTester::FailureReportingMode::QtTest};

        // The chosen language is stored: every test starts from English.
        Fixture() { appSettings.setDiscoverLanguage(QStringLiteral("en")); }

        void waitForLoad()
        {
            // Passes at once when nothing is loading, so a load must have been started before the
            // call. On a timeout the failure is recorded, but only this helper returns and the
            // test goes on.
            QTRY_VERIFY_WITH_TIMEOUT(!service.isLoading(), 10000);
        }
    };

private slots:
    void init()
    {
        // Every test starts with the hint shown.
        UserDefaults::standard().removeObject(QStringLiteral("Discover.showHint"));
    }

    void firstPageThenPaging()
    {
        Fixture f;
        f.feeds["/en.xml"] = feed("e", 25);
        QCOMPARE(f.model.content(), QStringLiteral("empty"));
        f.model.loadOnAppear();
        // Loading is reported as soon as loadOnAppear returns, which is what keeps waitForLoad
        // from passing too early in these tests.
        QVERIFY(f.model.isLoading());
        f.waitForLoad();
        QCOMPARE(f.model.content(), QStringLiteral("feed"));
        // The feed has 25 entries, more than two pages of ten, so the counts 10 and 20 come from
        // paging and not from the feed running out.
        QCOMPARE(f.model.items()->count(), DiscoverService::pageSize);
        QCOMPARE(titles(*f.model.items()).first(), QStringLiteral("Soup e0"));
        // The last card coming on screen pages in the next ten.
        f.model.loadMore(DiscoverService::pageSize - 1);
        QTRY_COMPARE(f.model.items()->count(), 2 * DiscoverService::pageSize);
    }

    void searchShowsMatchesThenTheFeedAgain()
    {
        Fixture f;
        // The link contains just "e3", so the replacement touches one title and nothing else.
        f.feeds["/en.xml"] = feed("e", 5) .replace("Soup e3", "Pie e3");
        f.model.loadOnAppear();
        f.waitForLoad();
        // Blanks around the word and its case don't matter: "  pie " finds "Pie e3". The list is
        // compared without a wait, so the search must take effect within the call.
        f.model.setSearchText(QStringLiteral("  pie "));
        QCOMPARE(titles(*f.model.items()), QStringList{"Pie e3"});
        // Nothing found: the whole feed is back.
        f.model.setSearchText(QStringLiteral("nothing like this"));
        QCOMPARE(f.model.items()->count(), 5);
        // Narrows the list to one again, so that the five entries after the blank search are a
        // real change and not left over from before.
        f.model.setSearchText(QStringLiteral("pie"));
        QCOMPARE(f.model.items()->count(), 1);
        // Blanks only: no search, the whole feed.
        f.model.setSearchText(QStringLiteral("   "));
        QCOMPARE(f.model.items()->count(), 5);
        QVERIFY(!f.model.isSearching());
    }

    void languageSwitchReloadsThatLanguage()
    {
        Fixture f;
        f.feeds["/en.xml"] = feed("e", 3);
        f.feeds["/de.xml"] = feed("d", 2, QStringLiteral("Suppe"));
        f.model.loadOnAppear();
        f.waitForLoad();
        f.model.setDiscoverLanguage(QStringLiteral("de"));
        // The setting changes within the call, while the entries of the new language arrive later
        // and are polled for. Comparing the full list also shows that the three English ones are
        // gone.
        QCOMPARE(f.appSettings.discoverLanguage(), QStringLiteral("de"));
        QTRY_COMPARE_WITH_TIMEOUT(titles(*f.model.items()), (QStringList{"Suppe d0", "Suppe d1"}), 10000);
        // Choosing the language already chosen does nothing.
        QSignalSpy loading(&f.service, &DiscoverService::isLoadingChanged);
        f.model.setDiscoverLanguage(QStringLiteral("de"));
        // No event loop runs between the call and this check, so it catches a load that starts
        // within the call itself.
        QCOMPARE(loading.count(), 0);
    }

    void reloadDuringALoadKeepsOneList()
    {
        Fixture f;
        // The delay keeps the first load under way while both refreshes come in; with instant
        // answers the loads might not overlap.
        f.delayMs = 200;
        f.feeds["/en.xml"] = feed("e", 4);
        f.model.loadOnAppear();
        f.model.refresh();
        f.model.refresh();
        QTRY_COMPARE_WITH_TIMEOUT(titles(*f.model.items()), (QStringList{"Soup e0", "Soup e1", "Soup e2", "Soup e3"}),
            10000);
        // The right list may appear while a load is still running. Counting once more after the
        // end catches an answer that adds its entries a second time.
        f.waitForLoad();
        QCOMPARE(f.model.items()->count(), 4);
    }

    void offlineShowsOnlyTheMessageAndReloadsOnReturn()
    {
        Fixture f;
        f.feeds["/en.xml"] = feed("e", 3);
        f.model.loadOnAppear();
        f.waitForLoad();
        // Reachability is fed in by hand, so the test doesn't depend on the machine's own
        // connection. The state turns to offline even though three entries are loaded.
        f.model.network()->applyReachability(QNetworkInformation::Reachability::Disconnected);
        QCOMPARE(f.model.content(), QStringLiteral("offline"));
        f.feeds["/en.xml"] = feed("n", 1) ; // a new entry arrives while offline
        // No refresh is called afterwards: coming back online has to start the load by itself.
        f.model.network()->applyReachability(QNetworkInformation::Reachability::Online);
        QTRY_VERIFY_WITH_TIMEOUT(titles(*f.model.items()).contains(QStringLiteral("Soup n0")), 10000);
        QCOMPARE(f.model.content(), QStringLiteral("feed"));
    }

    void hintStaysDismissed()
    {
        {
            // The inner block destroys this first model before the second is made, so the second
            // can know of the dismissal only from what was stored.
            Fixture f;
            QVERIFY(f.model.showHint());
            f.model.dismissHint();
            QVERIFY(!f.model.showHint());
        }
        Fixture again;
        QVERIFY(!again.model.showHint());
    }

    void languageOptionsNamedInBothLanguages()
    {
        Fixture f;
        const QVariantList options = f.model.languageOptions();
        QStringList codes;
        for (const QVariant &option : options)
            codes << option.toMap().value("code").toString();
        QCOMPARE(codes, (QStringList{"de", "en", "fr", "it", "ru"}));
        // The first code is the language being named, the second the language to name it in. Names
        // start with a capital even where running text wouldn't, as in "Français".
        QCOMPARE(LanguageNames::name("fr", "de"), QStringLiteral("Französisch"));
        QCOMPARE(LanguageNames::name("fr", "fr"), QStringLiteral("Français"));
        QCOMPARE(LanguageNames::name("ru", "ru"), QStringLiteral("Русский"));
        // Spanish is not among the five languages offered, and its name comes out in English even
        // when Russian is asked for. A code that names no language comes back unchanged.
        QCOMPARE(LanguageNames::name("es", "ru"), QStringLiteral("Spanish"));
        QCOMPARE(LanguageNames::name("zz", "en"), QStringLiteral("zz"));
    }
};

QTEST_MAIN(tst_DiscoverViewModel)
#include "tst_DiscoverViewModel.moc"
