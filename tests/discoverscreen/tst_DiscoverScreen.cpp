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
#include "Recipe/TimeText.h"
#include "Timers/ManualClock.h"
#include "Timers/Ticker.h"
#include "Timers/TimerService.h"

#include <QNetworkAccessManager>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QTest>
#include <QTimeZone>

Q_IMPORT_QML_PLUGIN(HearthwisePlugin)
Q_IMPORT_QML_PLUGIN(HearthwiseUIPlugin)

namespace {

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

} // namespace

class tst_DiscoverScreen : public QObject
{
    Q_OBJECT

    LocalHttpServer server{[this](const LocalHttpServer::Request &request) {
        if (request.path == "/en.xml")
            return LocalHttpServer::text(feed(), "application/rss+xml");
        if (request.path == "/leek-soup")
            return LocalHttpServer::text(
                "<html><head><script type=\"application/ld+json\">{\"@context\":\"https://schema.org\","
                "\"@type\":\"Recipe\",\"name\":\"Leek soup\",\"recipeIngredient\":[\"2 leeks\"],"
                "\"recipeInstructions\":[\"Chop the leeks.\",\"Boil them.\"]}</script></head><body></body></html>");
        return LocalHttpServer::text("gone", "text/plain", 404);
    }};
    QByteArray feed() const
    {
        return "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Local kitchen</title>"
               "<item><title>Leek soup</title><link>" + server.url("/leek-soup").toString().toUtf8() +
               "</link><pubDate>Mon, 28 Dec 2026 10:00:00 GMT</pubDate></item>"
               "<item><title>Plum cake</title><link>" + server.url("/plum-cake").toString().toUtf8() +
               "</link><pubDate>Sun, 27 Dec 2026 10:00:00 GMT</pubDate></item></channel></rss>";
    }

    QNetworkAccessManager network;
    std::shared_ptr<CoreDataService> store;
    std::shared_ptr<AppSettings> appSettings;
    // The cards' ages are told against this clock: two hours after the first item.
    std::shared_ptr<UserDefaults> defaults = std::make_shared<UserDefaults>(QStringLiteral("discover-screen-tests"));
    std::shared_ptr<ManualClock> clock =
        std::make_shared<ManualClock>(QDateTime(QDate(2026, 12, 28), QTime(12, 0), QTimeZone::utc()));
    std::shared_ptr<Ticker> ticker = std::make_shared<Ticker>(clock.get());
    std::shared_ptr<FakeNotificationPresenter> presenter = std::make_shared<FakeNotificationPresenter>();
    std::shared_ptr<UserNotificationCenter> notifications =
        std::make_shared<UserNotificationCenter>(*defaults, presenter.get(), clock.get());

private slots:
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
        storage->store(std::make_shared<DiscoverService>(
            [this](const QString &) { return QStringList{server.url("/en.xml").toString()}; },
            [this] { return appSettings->discoverLanguage(); }, &network));
        MainDependenciesResolver::instance().setResolver(storage);
    }

    void cardsSearchAndAnArticle()
    {
        QmlScene scene;
        QVERIFY2(scene.load("import QtQuick\nimport Hearthwise\n"
                            "Item { width: 420; height: 860; DiscoverPage { objectName: \"page\"; anchors.fill: parent } }"),
            qPrintable(scene.errors()));
        QQuickItem *content = scene.window()->contentItem();
        QTRY_VERIFY_WITH_TIMEOUT(findItem(content, "feedRow-1"), 10000);
        // The card's age in the recipe screen's relative wording.
        QQuickItem *age = findItem(findItem(content, "feedRow-0"), "feedRowAge");
        QVERIFY(age);
        QCOMPARE(age->property("text").toString(), QStringLiteral("2 hr. ago"));

        QQuickItem *search = findItem(content, "discoverSearchField");
        QVERIFY(search);
        search->forceActiveFocus();
        for (QChar c : QStringLiteral("plum"))
            QTest::keyClick(scene.window(), c.toLatin1());
        QTRY_VERIFY(!findItem(content, "feedRow-1"));
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(scene.window(), Qt::Key_Backspace);
        QTRY_VERIFY(findItem(content, "feedRow-1"));
        QTRY_VERIFY(findItem(content, "feedRow-0"));

        scene.click(findItem(content, "feedRow-0"));
        QTRY_VERIFY_WITH_TIMEOUT(findItem(content, "discoverRecipeView"), 15000);
        QTRY_VERIFY(findItem(content, "saveRecipeButton-discoverDetailTop"));
        QVERIFY(findItem(content, "discoverStep-1"));
    }
};

SAVORO_WEB_TEST_MAIN(tst_DiscoverScreen)
#include "tst_DiscoverScreen.moc"
