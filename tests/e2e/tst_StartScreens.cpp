// What the main window shows while the app starts, over the real app's services and
// store, with a splash gate of the test's own so that the test decides when the store
// counts as loaded or failed. The root navigation is built hidden beneath the splash;
// its screens appear (and present the welcome) only once the gate opens, and a store
// that failed shows its error without the home screen ever being on show.
#include "App/AppScene.h"
#include "App/HearthwiseApp.h"
#include "App/SplashGate.h"
#include "Environment/AppEnvironment.h"
#include "Navigation/NavigationModel.h"
#include "Navigation/RootNavigation.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

Q_IMPORT_QML_PLUGIN(HearthwisePlugin)
Q_IMPORT_QML_PLUGIN(HearthwiseUIPlugin)

namespace {

constexpr int patience = 20000; // a loaded machine may take this long to show a change

QQuickItem *find(QQuickItem *under, const QString &name)
{
    for (QQuickItem *child : under->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = find(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

class StartScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<HearthwiseApp> m_app;

private slots:
    void initTestCase()
    {
        m_app = std::make_unique<HearthwiseApp>(RootNavigation::Idiom::phone);
        m_app->launch();
        QTRY_COMPARE_WITH_TIMEOUT(m_app->gate().screen(), SplashGate::Screen::root, patience);
    }

    void cleanupTestCase()
    {
        if (m_app)
            m_app->terminate();
        m_app.reset();
    }

    void rootIsBuiltUnderTheSplashAndShownOnlyOnceTheStoreLoaded_data()
    {
        QTest::addColumn<bool>("storeFails");
        QTest::newRow("store loads") << false;
        QTest::newRow("store fails") << true;
    }

    void rootIsBuiltUnderTheSplashAndShownOnlyOnceTheStoreLoaded()
    {
        QFETCH(bool, storeFails);
        NavigationModel &navigation = m_app->navigationModel();
        navigation.setFeaturedModal(std::nullopt);
        AppEnvironment::needShowWelcome().setValue(true);

        SplashGate gate;
        RootNavigation root(RootNavigation::Idiom::phone);
        AppScene scene(&gate, &navigation, &root, true);
        AppScene::setInstance(&scene);
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.load(QUrl(QStringLiteral("qrc:/Hearthwise/qml/Main.qml")));
        QVERIFY(!engine.rootObjects().isEmpty());
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        QVERIFY(window);
        QQuickItem *top = window->contentItem();
        // Whether the home screen was ever on show in a frame, until the end.
        bool homeShown = false;
        connect(window, &QQuickWindow::afterAnimating, this, [&] {
            const QQuickItem *home = find(top, QStringLiteral("featuredView"));
            homeShown = homeShown || (home && home->isVisible());
        });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // Beneath the splash: the root navigation and the home screen are made, the home
        // screen even has the store's answer (an empty collection), but none of it shows
        // and nothing appeared.
        QPointer<QQuickItem> rootView;
        QTRY_VERIFY_WITH_TIMEOUT((rootView = find(top, QStringLiteral("rootView"))) != nullptr, patience);
        QQuickItem *home = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((home = find(top, QStringLiteral("featuredView"))) != nullptr, patience);
        QQuickItem *page = find(top, QStringLiteral("featuredPage"));
        QVERIFY(page);
        QObject *controller = page->findChild<QObject *>(QStringLiteral("featuredController"));
        QVERIFY(controller);
        QTRY_VERIFY_WITH_TIMEOUT(controller->property("showsEmptyState").toBool(), patience);
        QVERIFY(find(top, QStringLiteral("splashView"))->isVisible());
        QVERIFY(!rootView->isVisible());
        QVERIFY(!home->isVisible());
        QCOMPARE(navigation.featuredModalName(), QString());

        if (storeFails) {
            gate.setStoreFailed();
            QTRY_VERIFY_WITH_TIMEOUT(find(top, QStringLiteral("storeErrorView")), patience);
            QVERIFY(find(top, QStringLiteral("storeErrorView"))->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(!rootView, patience);
            QVERIFY(!find(top, QStringLiteral("splashView")));
            gate.setRemoteConfigFetched(true);
            gate.setStoreLoaded(); // a failure is final
            QTRY_VERIFY_WITH_TIMEOUT(find(top, QStringLiteral("storeErrorView"))->isVisible(), patience);
            QVERIFY(!find(top, QStringLiteral("rootView")));
            QVERIFY(!homeShown);
            QCOMPARE(navigation.featuredModalName(), QString());
            return;
        }
        gate.setRemoteConfigFetched(true);
        gate.setStoreLoaded();
        // The same root, now on show; the home screen's first appearance presents the welcome.
        QTRY_VERIFY_WITH_TIMEOUT(rootView && rootView->isVisible(), patience);
        QTRY_VERIFY_WITH_TIMEOUT(!find(top, QStringLiteral("splashView")), patience);
        QVERIFY(home->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(navigation.featuredModalName(), QStringLiteral("whatsNew"), patience);
        QVERIFY(!navigation.featuredModal()->whatsNewVersion); // absent: the welcome
        QTRY_VERIFY_WITH_TIMEOUT(homeShown, patience);
        navigation.setFeaturedModal(std::nullopt);
    }
};

QTEST_MAIN(StartScreens)
#include "tst_StartScreens.moc"
