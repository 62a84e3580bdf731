#include "../analytics/AnalyticsFakes.h"

#include "App/AppDelegate.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Settings/AppRemoteConfig.h"
#include "Settings/SettingsService.h"

#include <QGuiApplication>
#include <QTest>

class tst_AppDelegateUnitTesting : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheRemoteConfigurationIsRegistered();
};

void tst_AppDelegateUnitTesting::onlyTheRemoteConfigurationIsRegistered()
{
    auto handler = std::make_shared<RecordingHandler>(Scrivano::Level::debug);
    AnalyticsGateway::Dependencies dependencies = AnalyticsGateway::localDependencies();
    dependencies.logger = Scrivano::Logger("SavoroKit", handler);
    AnalyticsGateway::setDependencies(dependencies);

    AppDelegate delegate;
    delegate.didFinishLaunching();
    QVERIFY(delegate.storage()->safe<AppRemoteConfig>());
    QVERIFY(!delegate.storage()->safe<SettingsService>());
    QVERIFY(MainDependenciesResolver::instance().resolve<AppRemoteConfig>());
    QVERIFY(handler->lines().empty()); // no event, no line
}

QTEST_MAIN(tst_AppDelegateUnitTesting)
#include "tst_AppDelegateUnitTesting.moc"
