#include "../analytics/AnalyticsFakes.h"

#include "App/AppDelegate.h"
#include "Data/CoreData/CoreDataService.h"
#include "Data/CoreData/ListProvider.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Discover/DiscoverService.h"
#include "Environment/AppEnvironment.h"
#include "Services/RecipeShareService.h"
#include "Settings/AppRemoteConfig.h"
#include "Settings/AppSettings.h"
#include "Settings/SettingsService.h"
#include "Settings/UserDefaults.h"
#include "Timers/TimerService.h"

#include "Logging/FileManager.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTest>
#include <QTimeZone>

namespace {

// The analytics gateway's log, where every event is written in every configuration.
std::shared_ptr<RecordingHandler> recordAnalytics()
{
    auto handler = std::make_shared<RecordingHandler>(Scrivano::Level::debug);
    AnalyticsGateway::Dependencies dependencies = AnalyticsGateway::localDependencies();
    dependencies.logger = Scrivano::Logger("SavoroKit", handler);
    AnalyticsGateway::setDependencies(dependencies);
    return handler;
}

QStringList events(const RecordingHandler &handler)
{
    QStringList names;
    for (const RecordingHandler::Line &line : handler.lines()) {
        const QString text = QString::fromStdString(line.message);
        if (text.startsWith(u"Analytics event \""))
            names << text.section(u'"', 1, 1);
    }
    return names;
}

bool logged(const RecordingHandler &handler, const QString &event, const QString &fragment)
{
    for (const RecordingHandler::Line &line : handler.lines()) {
        const QString text = QString::fromStdString(line.message);
        if (text.startsWith("Analytics event \"" + event + "\"") && text.contains(fragment))
            return true;
    }
    return false;
}

} // namespace

class tst_AppDelegate : public QObject
{
    Q_OBJECT

private slots:
    void firstLaunchThenSecondLaunch();
    void servicesAreRegistered();
    void oldInstallFactsAreCopied();
    void linkWithANewlineStaysOneLogLine();
};

void tst_AppDelegate::firstLaunchThenSecondLaunch()
{
    auto first = recordAnalytics();
    {
        AppDelegate delegate;
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        delegate.didFinishLaunching();
        QCOMPARE(events(*first).value(0), QStringLiteral("app_install"));
        QVERIFY(logged(*first, "app_install", "debug"));
        QVERIFY(!events(*first).contains("app_open"));
        QCOMPARE(UserDefaults::standard().boolean("HearthwiseApp.isFirstStart"), std::optional<bool>(false));
        QCOMPARE(AppEnvironment::needShowWelcome().value(), std::optional<bool>(true));
        QCOMPARE(AppEnvironment::needShowWhatsNewInCurrentVersion().value(), std::optional<bool>(true));
        QCOMPARE(AppEnvironment::installVersion().value(), std::optional<QString>(AppEnvironment::currentVersion()));
        QCOMPARE(AppEnvironment::installBuild().value(), std::optional<qint64>(AppEnvironment::currentBuild()));
        QVERIFY(AppEnvironment::installDate().value() >= before);
    }
    const QDateTime installDate = *AppEnvironment::installDate().value();
    auto second = recordAnalytics();
    AppDelegate delegate;
    delegate.didFinishLaunching();
    QCOMPARE(events(*second).value(0), QStringLiteral("app_open"));
    QVERIFY(!events(*second).contains("app_install"));
    QCOMPARE(*AppEnvironment::installDate().value(), installDate);
    QCOMPARE(AppEnvironment::needShowWelcome().value(), std::optional<bool>(true)); // seeded once, left alone
}

void tst_AppDelegate::servicesAreRegistered()
{
    recordAnalytics();
    AppDelegate delegate;
    delegate.didFinishLaunching();
    const std::shared_ptr<DependencyStorage> &s = delegate.storage();
    QVERIFY(s->safe<AppRemoteConfig>());
    QVERIFY(s->safe<SettingsService>());
    QVERIFY(s->safe<RecipeShareConfiguration>());
    QVERIFY(s->safe<RecipeShareService>());
    QVERIFY(s->safe<CoreDataService>());
    QVERIFY(s->safe<AppSettings>());
    QVERIFY(s->safe<DiscoverService>());
    QVERIFY(s->safe<ListProvider<Recipe>>());
    QVERIFY(s->safe<ListProvider<RecipeCategory>>());
    QVERIFY(s->safe<TimerService>());
    // The resolver answers from the same storage.
    QCOMPARE(MainDependenciesResolver::instance().resolve<CoreDataService>().get(), s->safe<CoreDataService>().get());
    // The store opens once the settings have seen the remote configuration.
    QTRY_VERIFY_WITH_TIMEOUT(s->safe<CoreDataService>()->readContext() != nullptr, 15000);
}

void tst_AppDelegate::oldInstallFactsAreCopied()
{
    // Facts an older version kept in the standard defaults are taken over, not replaced.
    AppEnvironment::installDate().setValue(std::nullopt);
    AppEnvironment::installBuild().setValue(std::nullopt);
    AppEnvironment::needShowWhatsNewInCurrentVersion().setValue(std::nullopt);
    const QDateTime old(QDate(2020, 5, 6), QTime(7, 8, 9), QTimeZone::utc());
    UserDefaults::standard().setValue("HearthwiseApp.installDate", old);
    UserDefaults::standard().setInteger("HearthwiseApp.installBuild", 42);
    UserDefaults::standard().setBool("HearthwiseApp.1.2.0.showWhatsNew", false);
    recordAnalytics();
    AppDelegate delegate;
    delegate.didFinishLaunching();
    QCOMPARE(AppEnvironment::installDate().value(), std::optional<QDateTime>(old));
    QCOMPARE(AppEnvironment::installBuild().value(), std::optional<qint64>(42));
    QCOMPARE(AppEnvironment::needShowWhatsNewInCurrentVersion().value(), std::optional<bool>(false));
}

void tst_AppDelegate::linkWithANewlineStaysOneLogLine()
{
    AppDelegate delegate;
    const QString forged = QStringLiteral("2026-01-01 00:00:00 [SavoroApp] [Application] <Info> forged");
    QVERIFY(delegate.openURL(QStringLiteral("savoro://recipe?x\n") + forged));
    QDir logs(FileManager::logsDirectory());
    const auto logText = [&] {
        QString text;
        for (const QString &name : logs.entryList({QStringLiteral("*.log")})) {
            QFile file(logs.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
        }
        return text;
    };
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains(QStringLiteral("App opened with URL: savoro://recipe?x\\n") + forged), 10000);
    QVERIFY(!logText().split(u'\n').contains(forged));
    for (const QString &line : logText().split(u'\n', Qt::SkipEmptyParts))
        QVERIFY2(!line.startsWith(QLatin1String("2026-01-01")), qPrintable(line));
}

QTEST_MAIN(tst_AppDelegate)
#include "tst_AppDelegate.moc"
