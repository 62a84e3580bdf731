/*
 * Runs the app object from an early link through launch to the root screen, waiting in turn for
 * the configuration, the store and the gate.
 */
#include "App/HearthwiseApp.h"
#include "Data/CoreData/CoreDataService.h"
#include "Settings/AppRemoteConfig.h"

#include <QGuiApplication>
#include <QTest>

class tst_HearthwiseApp : public QObject
{
    Q_OBJECT

private slots:
    void launchReachesTheRootAndAppliesEarlyLinks();
};

void tst_HearthwiseApp::launchReachesTheRootAndAppliesEarlyLinks()
{
    HearthwiseApp app(RootNavigation::Idiom::phone);
    // Opened before launch(), when the root is not on screen yet; the tab name checked at the end
    // shows that the link was not lost.
    app.openURL(QStringLiteral("savoro://recipe?tab=favorite"));
    app.launch();
    QCOMPARE(app.gate().screen(), SplashGate::Screen::splash);
    QTRY_VERIFY_WITH_TIMEOUT(app.delegate().remoteConfig()->isFetched(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(app.delegate().store()->readContext() != nullptr, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(app.gate().screen(), SplashGate::Screen::root, 5000);
    QCOMPARE(app.navigationModel().tabsName(), QStringLiteral("favorite"));
}

QTEST_MAIN(tst_HearthwiseApp)
#include "tst_HearthwiseApp.moc"
