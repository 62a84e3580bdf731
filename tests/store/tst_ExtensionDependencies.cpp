/*
 * For each extension target the test builds its dependencies, installs them in the shared
 * resolver, and checks what can be resolved and how the store is opened. The services are resolved
 * first, and the container is examined only once the store reports that it has loaded.
 */
#include "Data/CoreData/CoreDataService.h"
#include "Data/CoreData/ListProvider.h"
#include "Dependencies/ExtensionDependencies.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Services/RecipeShareService.h"
#include "Settings/AppRemoteConfig.h"
#include "Settings/AppSettings.h"
#include "Settings/SettingsService.h"

#include <QSignalSpy>
#include <QTest>

class tst_ExtensionDependencies : public QObject
{
    Q_OBJECT

private slots:
    void eachExtensionOpensTheSharedStoreUnmirrored_data()
    {
        QTest::addColumn<int>("targetValue");
        // Targets travel through the data table as plain integers and are turned back into an
        // AppTarget in the test.
        QTest::newRow("share") << int(AppTarget::shareExtension);
        QTest::newRow("widgets") << int(AppTarget::widgetExtension);
        QTest::newRow("intents") << int(AppTarget::intentExtension);
    }

    void eachExtensionOpensTheSharedStoreUnmirrored()
    {
        QFETCH(int, targetValue);
        const AppTarget target(static_cast<AppTarget::Value>(targetValue));
        ExtensionDependencies dependencies(target);
        // Building the object registers no store yet; that is left to
        // configureDependenciesResolver().
        QVERIFY(!dependencies.storage()->safe<CoreDataService>());
        dependencies.configureDependenciesResolver();
        QCOMPARE(MainDependenciesResolver::instance().storage(), dependencies.storage());

        auto &resolver = MainDependenciesResolver::instance();
        auto store = resolver.resolve<CoreDataService>();
        QCOMPARE(store->target(), target);
        QVERIFY(resolver.resolve<AppRemoteConfig>());
        QVERIFY(resolver.resolve<SettingsService>());
        QVERIFY(resolver.resolve<RecipeShareService>());
        QVERIFY(resolver.resolve<AppSettings>());
        // Of the three targets, only the share extension gets a provider of the category list.
        QCOMPARE(bool(dependencies.storage()->safe<ListProvider<RecipeCategory>>()),
            target == AppTarget::shareExtension);

        // Loading may finish after the store has been resolved, so the container is not touched
        // before this state is reached.
        QTRY_COMPARE(store->loadState(), CoreDataService::LoadState::loaded);
        QCOMPARE(store->withCloud(), false);
        QVERIFY(!store->persistentContainer()->isCloudKitMirroringEnabled());
        QCOMPARE(store->persistentContainer()->targetIdentifier(), target.rawValue());
    }
};

QTEST_MAIN(tst_ExtensionDependencies)
#include "tst_ExtensionDependencies.moc"
