/*
 * Launches the delegate in a set-up where only the remote configuration may be registered, and
 * checks that it went into a separate storage and that no analytics line was logged. The recording
 * logger is installed before the launch, so that anything logged during it would show up.
 */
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
    // The remote configuration is resolved from a storage apart from the app's own,
    // which stays empty.
    const std::shared_ptr<DependencyStorage> resolved = MainDependenciesResolver::instance().storage();
    // The storages are compared by pointer. The null check comes first because the lines below
    // dereference resolved.
    QVERIFY(resolved && resolved != delegate.storage());
    QVERIFY(resolved->safe<AppRemoteConfig>());
    // A normal launch registers this service, so its absence shows that the usual registration did
    // not run.
    QVERIFY(!resolved->safe<SettingsService>());
    QVERIFY(!delegate.storage()->safe<AppRemoteConfig>());
    QVERIFY(handler->lines().empty()); // no event, no line
}

QTEST_MAIN(tst_AppDelegateUnitTesting)
#include "tst_AppDelegateUnitTesting.moc"
