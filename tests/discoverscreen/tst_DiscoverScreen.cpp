// The Discover tab offscreen, driven by objectName: cards from feeds served on
// 127.0.0.1, a search, and an article opened as its recipe with the save control.
#include "QmlScene.h"
#include "LocalHttpServer.h"

#include "../store/StoreFixture.h"

#include "Dependencies/DependencyStorage.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Discover/DiscoverService.h"
#include "Settings/AppRemoteConfig.h"
#include "Settings/AppSettings.h"
#include "Settings/SettingsService.h"
#include "Settings/UserDefaults.h"
#include "Notifications/FakeNotificationPresenter.h"
#include "Notifications/UserNotificationCenter.h"
#include "App/AppScene.h"
#include "Localization/L10n.h"
#include "Localization/LocalizedTables.h"
#include "Navigation/NavigationModel.h"
#include "Navigation/RootNavigation.h"
#include "Recipe/TimeText.h"
#include "Timers/ManualClock.h"
#include "Timers/Ticker.h"
#include "Timers/TimerService.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>
#include <QTimeZone>

// These reference the plugin classes of statically linked QML modules so that the linker keeps
// them; without them the imports in the scene texts below would not find their types.
Q_IMPORT_QML_PLUGIN(HearthwisePlugin)
Q_IMPORT_QML_PLUGIN(HearthwiseUIPlugin)

namespace {

// Searches the visual tree depth first, a parent before its children, and returns the first match.
// A null root gives null, so calls can be nested: looking for an age inside a row that isn't there
// yields null instead of a crash. Hidden items are found as well, which is why some callers also
// ask isVisible().
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// A green picture with a light band, for the discovered recipe.
QByteArray photo()
{
    // The light band covers rows 200 to 299 of 500, the middle fifth, with 200 green rows above
    // and below it. The result is JPEG, matching the type the server announces for /leek.jpg.
    QImage image(800, 500, QImage::Format_RGB32);
    image.fill(QColor(0x6b, 0x8e, 0x23));
    for (int y = 200; y < 300; ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(0xf0, 0xe6, 0x8c));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

} // namespace

class tst_DiscoverScreen : public QObject
{
    Q_OBJECT

    LocalHttpServer server{[this](const LocalHttpServer::Request &request) {
        // The handler runs per request, so the addresses written into the feed and the recipe are
        // those of the running server. The feed also lists /plum-cake, which has no branch here
        // and would get the 404; the tests show its card but never open it.
        if (request.path == "/en.xml")
            return LocalHttpServer::text(feed(), "application/rss+xml");
        // The recipe is part of the HTML as sent, so reading the response is enough to find it,
        // with no script run.
        if (request.path == "/leek-soup")
            return LocalHttpServer::text(
                "<html><head><script type=\"application/ld+json\">{\"@context\":\"https://schema.org\","
                "\"@type\":\"Recipe\",\"name\":\"Leek soup\",\"recipeIngredient\":[\"2 leeks\"],"
                "\"image\":\"" + server.url("/leek.jpg").toString().toUtf8() + "\","
                "\"recipeInstructions\":[\"Chop the leeks.\",\"Boil them.\"]}</script></head><body></body></html>");
        if (request.path == "/leek.jpg")
            return LocalHttpServer::text(photo(), "image/jpeg");
        // As sent, this page has no recipe element: the type name appears merely as text within a
        // script. The recipe exists once a browser has run that script and added the new element
        // to the head.
        if (request.path == "/pear-tart")
            return LocalHttpServer::text(
                "<html><head><title>Pear tart</title></head><body><h1>Pear tart</h1><p>Our favourite autumn tart.</p>"
                "<script>const data = document.createElement('script'); data.type = 'application/ld+json';"
                "data.textContent = JSON.stringify({'@context': 'https://schema.org', '@type': 'Recipe',"
                "  name: 'Pear tart', recipeIngredient: ['3 pears', '1 sheet of pastry'],"
                "  recipeInstructions: ['Slice the pears.', 'Bake for 30 minutes.']});"
                "document.head.appendChild(data);</script></body></html>");
        return LocalHttpServer::text("gone", "text/plain", 404);
    }};
    // Entries are newest first, both in their order and by date, so feedRow-0 is the soup,
    // feedRow-1 the cake and feedRow-2 the tart. The tests click and wait by these numbers, so a
    // new entry belongs at the end with an older date. The first date also has to stay two hours
    // behind the clock below.
    QByteArray feed() const
    {
        return "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Local kitchen</title>"
               "<item><title>Leek soup</title><link>" + server.url("/leek-soup").toString().toUtf8() +
               "</link><pubDate>Mon, 28 Dec 2026 10:00:00 GMT</pubDate></item>"
               "<item><title>Plum cake</title><link>" + server.url("/plum-cake").toString().toUtf8() +
               "</link><pubDate>Sun, 27 Dec 2026 10:00:00 GMT</pubDate></item>"
               "<item><title>Pear tart</title><link>" + server.url("/pear-tart").toString().toUtf8() +
               "</link><pubDate>Sat, 26 Dec 2026 10:00:00 GMT</pubDate></item></channel></rss>";
    }

    QNetworkAccessManager network;
    std::shared_ptr<CoreDataService> store;
    std::shared_ptr<AppSettings> appSettings;
    // The cards' ages are told against this clock: two hours after the first item.
    std::shared_ptr<UserDefaults> defaults = std::make_shared<UserDefaults>(QStringLiteral("discover-screen-tests"));
    // 12:00 UTC on 28 December, against 10:00 for the soup. No test here moves it, so the ages
    // shown don't depend on the day the tests are run.
    std::shared_ptr<ManualClock> clock =
        std::make_shared<ManualClock>(QDateTime(QDate(2026, 12, 28), QTime(12, 0), QTimeZone::utc()));
    std::shared_ptr<Ticker> ticker = std::make_shared<Ticker>(clock.get());
    std::shared_ptr<FakeNotificationPresenter> presenter = std::make_shared<FakeNotificationPresenter>();
    // Takes a reference to the defaults and plain pointers to the presenter and the clock. Being
    // declared after them, it is built once they exist and destroyed before they go.
    std::shared_ptr<UserNotificationCenter> notifications =
        std::make_shared<UserNotificationCenter>(*defaults, presenter.get(), clock.get());

private slots:
    // Runs once before the tests, which therefore share one store, one set of services and one
    // chosen language. If a check fails in here, Qt Test skips the tests themselves.
    void initTestCase()
    {
        store = StoreFixture::loadedService(AppTarget::app);
        QVERIFY(store);
        auto remoteConfig = std::make_shared<AppRemoteConfig>();
        auto settings = std::make_shared<SettingsService>(*remoteConfig);
        appSettings = std::make_shared<AppSettings>(AppTarget::tests, remoteConfig, settings, store);
        appSettings->setDiscoverLanguage(QStringLiteral("en"));
        auto storage = std::make_shared<DependencyStorage>();
        storage->store(store);
        storage->store(settings);
        storage->store(appSettings);
        storage->store(std::make_shared<TimerService>(*defaults, notifications.get(), clock.get(), ticker.get()));
        // The first callback ignores the language and names the same local feed for any code. Both
        // callbacks run when the service asks, so they see the server's address and the setting as
        // they are at that moment.
        storage->store(std::make_shared<DiscoverService>(
            [this](const QString &) { return QStringList{server.url("/en.xml").toString()}; },
            [this] { return appSettings->discoverLanguage(); }, &network));
        // The scenes hand DiscoverPage nothing but a name and a size, so the services it uses have
        // to be registered before the first scene is loaded.
        MainDependenciesResolver::instance().setResolver(storage);
    }

    void cardsSearchAndAnArticle()
    {
        QmlScene scene;
        QVERIFY2(scene.load("import QtQuick\nimport Hearthwise\n"
                            "Item { width: 420; height: 860; DiscoverPage { objectName: \"page\"; anchors.fill: parent } }"),
            qPrintable(scene.errors()));
        QQuickItem *content = scene.window()->contentItem();
        // Waiting for the second card means the feed has arrived and been laid out, so the first
        // card can be read without another wait.
        QTRY_VERIFY_WITH_TIMEOUT(findItem(content, "feedRow-1"), 10000);
        // The card's age in the recipe screen's relative wording.
        QQuickItem *age = findItem(findItem(content, "feedRow-0"), "feedRowAge");
        QVERIFY(age);
        // The expected text comes from the same function with a time 2 * 3600 seconds back, in the
        // language the app's texts are in rather than the system's. This checks the age and the
        // choice of wording, not the wording itself.
        QCOMPARE(age->property("text").toString(),
                 TimeText::relativeText(clock->now(), clock->now().addSecs(-2 * 3600),
                                        QLocale(L10n::bundle().preferredLocalizations().value(0))));

        QQuickItem *search = findItem(content, "discoverSearchField");
        QVERIFY(search);
        // The field searches the feed's articles: it must not promise the collection's
        // recipes, ingredients and categories as the recipe search does.
        QCOMPARE(search->property("placeholderText").toString(), L10n::Localizable::Discover::searchBar());
        QVERIFY(search->property("placeholderText").toString() != L10n::Localizable::Search::searchBar());
        // The field stands out from the screen behind it.
        QCOMPARE_NE(search->property("background").value<QQuickItem *>()->property("color").value<QColor>(),
                    findItem(content, "discoverFeedView")->property("color").value<QColor>());
        // Keys are sent to the window, which passes them to the item with active focus; without
        // this line the letters would not reach the field.
        search->forceActiveFocus();
        for (QChar c : QStringLiteral("plum"))
            QTest::keyClick(scene.window(), c.toLatin1());
        // One of the three articles matches, and it moves up to row 0, so row 1 has to vanish.
        QTRY_VERIFY(!findItem(content, "feedRow-1"));
        // Four backspaces for the four letters of "plum"; one left over would keep the search
        // going and the second row away.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(scene.window(), Qt::Key_Backspace);
        QTRY_VERIFY(findItem(content, "feedRow-1"));
        QTRY_VERIFY(findItem(content, "feedRow-0"));

        scene.click(findItem(content, "feedRow-0"));
        QTRY_VERIFY_WITH_TIMEOUT(findItem(content, "discoverRecipeView"), 15000);
        // The object name joins the button's own name and its place, here the top of the detail.
        QTRY_VERIFY(findItem(content, "saveRecipeButton-discoverDetailTop"));
        QVERIFY(findItem(content, "discoverStep-1"));
    }

    void aDiscoveredRecipeAndAWebPageWithItsBanner_data()
    {
        QTest::addColumn<QString>("idiom");
        // Width first, then height. The idiom must be a name that idiomNamed knows, because the
        // test dereferences its result without asking.
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QStringLiteral("phone") << QSize(390, 844);
        QTest::newRow("pad") << QStringLiteral("pad") << QSize(1180, 820);
    }

    // The article whose page holds a recipe shows the recipe with its save control; the
    // one whose page only gets its recipe from its own scripts shows the page, and the
    // save banner once the page on screen has been read. With DISCOVER_SCREENSHOT_DIR
    // set (under Xvfb) both are saved as pictures.
    void aDiscoveredRecipeAndAWebPageWithItsBanner()
    {
        QFETCH(QString, idiom);
        QFETCH(QSize, size);
        // The app scene is given plain pointers to these two, so they are declared before it and
        // outlive it.
        NavigationModel navigation;
        RootNavigation root(*RootNavigation::idiomNamed(idiom));
        AppScene appScene(nullptr, &navigation, &root, true);
        AppScene::setInstance(&appScene);
        // Clears the global pointer on the way out, including when a failed check returns early.
        // The order of declarations matters: the QML scene goes first, while the instance is still
        // set, then this guard runs, and then the app scene itself is destroyed.
        const auto noScene = qScopeGuard([] { AppScene::setInstance(nullptr); });

        QmlScene scene;
        QVERIFY2(scene.load("import QtQuick\nimport HearthwiseUI\nimport Hearthwise\nRectangle { width: "
                            + QByteArray::number(size.width()) + "; height: " + QByteArray::number(size.height())
                            + "; color: Theme.systemGroupedBackground; DiscoverPage { anchors.fill: parent } }"),
            qPrintable(scene.errors()));
        QQuickItem *content = scene.window()->contentItem();
        // The third card is the one opened last, so the wait is for all three.
        QTRY_VERIFY_WITH_TIMEOUT(findItem(content, "feedRow-2"), 10000);
        screenshot(scene, QStringLiteral("discover-feed-") + idiom);

        scene.click(findItem(content, "feedRow-0"));
        QTRY_VERIFY_WITH_TIMEOUT(findItem(content, "discoverRecipeView"), 15000);
        QTRY_VERIFY(findItem(content, "saveRecipeButton-discoverDetailTop"));
        screenshot(scene, QStringLiteral("discover-recipe-") + idiom);
        QQuickItem *stack = findItem(content, "discoverStack");
        QVERIFY(stack);
        // Two pages deep: the list of cards and the article on top of it.
        QCOMPARE(stack->property("depth").toInt(), 2);
        // A stack that is still moving a page takes no taps.
        QTRY_VERIFY(!stack->property("busy").toBool());
        scene.click(findItem(content, "discoverBack"));
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        // Waits again after going back, since the next tap would otherwise hit a stack that is
        // still moving.
        QTRY_VERIFY(!stack->property("busy").toBool());

        QQuickItem *pear = nullptr;
        // The search is repeated on each poll instead of keeping an earlier pointer, and the card
        // must be visible too, as a hidden one is found but can't be clicked.
        QTRY_VERIFY((pear = findItem(content, "feedRow-2")) && pear->isVisible());
        scene.click(pear);
        QTRY_VERIFY_WITH_TIMEOUT(findItem(content, "discoverWebView"), 15000);
        QQuickItem *banner = nullptr;
        // The longest wait of the test: the page has to load in the web view, run its script and
        // be read again before the banner can show.
        QTRY_VERIFY_WITH_TIMEOUT((banner = findItem(content, "discoverWebBanner")) && banner->isVisible(), 30000);
        screenshot(scene, QStringLiteral("discover-webpage-") + idiom);
    }

private:
    void screenshot(QmlScene &scene, const QString &name)
    {
        const QString folder = qEnvironmentVariable("DISCOVER_SCREENSHOT_DIR");
        // Without a folder the function returns before the pause, so an ordinary run doesn't pay
        // 1.5 seconds per picture.
        if (folder.isEmpty())
            return;
        // Pictures arrive asynchronously; give them a moment before the grab.
        QTest::qWait(1500);
        // Saves to a path such as folder/discover-feed-phone.png. The folder must exist already,
        // as saving doesn't create it. A failure here marks the test as failed but leaves this
        // helper alone; the calling test carries on.
        QVERIFY(scene.window()->grabWindow().save(folder + u'/' + name + QStringLiteral(".png")));
    }
};

SAVORO_WEB_TEST_MAIN(tst_DiscoverScreen)
#include "tst_DiscoverScreen.moc"
