/*
 * Launches the app delegate inside the test process and checks what the launch leaves behind:
 * logged events, user properties, stored install facts, registered services and log files. init()
 * runs before each test and clears the stored facts, so a launch counts as the first one unless
 * the test launches twice or plants older values. Where events or properties are checked,
 * recordAnalytics() comes before didFinishLaunching(), because it replaces the dependencies the
 * gateway logs through. The store opens some time after the launch, so tests that use it wait for
 * its read context.
 */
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

// The analytics gateway's log, where every event is written in every configuration;
// the user properties go to `product` when one is given.
std::shared_ptr<RecordingHandler> recordAnalytics(std::shared_ptr<FakeProductAnalyticsClient> product = {})
{
    auto handler = std::make_shared<RecordingHandler>(Scrivano::Level::debug);
    // Starts from the local dependencies and replaces only the logger and, when one is given, the
    // product client.
    AnalyticsGateway::Dependencies dependencies = AnalyticsGateway::localDependencies();
    dependencies.logger = Scrivano::Logger("SavoroKit", handler);
    if (product)
        dependencies.productAnalytics = product;
    // Replaces whatever an earlier call installed. A second call in the same test therefore yields
    // a fresh handler, which is how the two launches in firstLaunchThenSecondLaunch() keep their
    // events apart.
    AnalyticsGateway::setDependencies(dependencies);
    return handler;
}

// The latest value the user property `name` was sent with.
QVariant lastUserProperty(const FakeProductAnalyticsClient &product, const QString &name)
{
    // Stays an invalid QVariant when the property was never sent; callers can test that with
    // isValid().
    QVariant value;
    for (const RecordedCall &call : product.calls(QStringLiteral("setUserProperties"))) {
        // Calls that carry other properties are passed over, so they do not reset a value found
        // earlier.
        if (call.parameters && call.parameters->contains(name))
            value = call.parameters->value(name);
    }
    return value;
}

// Returns the event names in the order they were logged. The name is the text between the first
// and second quotation mark: a line starting with Analytics event "app_open" gives app_open. Lines
// with another beginning are ignored.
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

// The event and the fragment must be in the same line. The closing quotation mark belongs to the
// prefix, so asking for app_open does not match a line for app_open_url.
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
    void init();
    void firstLaunchThenSecondLaunch();
    void servicesAreRegistered();
    void countFeedFollowsTheStore();
    void oldInstallFactsAreCopied();
    void linkWithANewlineStaysOneLogLine();
};

// Every test starts as on a freshly installed app, whatever ran before it.
void tst_AppDelegate::init()
{
    // A launch leaves false under this key, as the first test checks. Removing it makes the next
    // launch count as a first start again.
    UserDefaults::standard().removeObject(QStringLiteral("HearthwiseApp.isFirstStart"));
    AppEnvironment::installDate().setValue(std::nullopt);
    AppEnvironment::installBuild().setValue(std::nullopt);
    AppEnvironment::installVersion().setValue(std::nullopt);
    AppEnvironment::needShowWelcome().setValue(std::nullopt);
    AppEnvironment::needShowWhatsNewInCurrentVersion().setValue(std::nullopt);
    // These are the keys oldInstallFactsAreCopied() plants in the standard defaults. Left in
    // place, they would be taken over by the launch of whichever test runs next.
    for (const char *key : {"HearthwiseApp.installDate", "HearthwiseApp.installBuild", "HearthwiseApp.1.2.0.showWhatsNew"})
        UserDefaults::standard().removeObject(QString::fromLatin1(key));
}

void tst_AppDelegate::firstLaunchThenSecondLaunch()
{
    auto first = recordAnalytics();
    {
        AppDelegate delegate;
        // One second of slack covers a stored date that has lost its milliseconds: 12:00:05.900
        // kept as 12:00:05 is still later than 12:00:04.900.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        delegate.didFinishLaunching();
        // value(0) gives an empty string for an empty list, so a launch without events fails the
        // comparison instead of reading out of range.
        QCOMPARE(events(*first).value(0), QStringLiteral("app_install"));
        QVERIFY(logged(*first, "app_install", "debug"));
        QVERIFY(!events(*first).contains("app_open"));
        QCOMPARE(UserDefaults::standard().boolean("HearthwiseApp.isFirstStart"), std::optional<bool>(false));
        QCOMPARE(AppEnvironment::needShowWelcome().value(), std::optional<bool>(true));
        QCOMPARE(AppEnvironment::needShowWhatsNewInCurrentVersion().value(), std::optional<bool>(true));
        QCOMPARE(AppEnvironment::installVersion().value(), std::optional<QString>(AppEnvironment::currentVersion()));
        QCOMPARE(AppEnvironment::installBuild().value(), std::optional<qint64>(AppEnvironment::currentBuild()));
        // An empty optional compares less than any date, so this also fails when no install date
        // was stored.
        QVERIFY(AppEnvironment::installDate().value() >= before);
    }
    // The first delegate was destroyed at the end of the block above, so the two never exist at
    // the same time. The date is kept to show that the second launch does not overwrite it.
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
    // safe<T>() is used as a truth value here: it tests false for a type that is not registered,
    // which the ListProvider<Recipe> check below depends on.
    QVERIFY(s->safe<AppRemoteConfig>());
    QVERIFY(s->safe<SettingsService>());
    QVERIFY(s->safe<RecipeShareConfiguration>());
    QVERIFY(s->safe<RecipeShareService>());
    QVERIFY(s->safe<CoreDataService>());
    QVERIFY(s->safe<AppSettings>());
    QVERIFY(s->safe<DiscoverService>());
    // Recipes are only counted (see the count feed): no list of every recipe is kept.
    QVERIFY(!s->safe<ListProvider<Recipe>>());
    QVERIFY(s->safe<ListProvider<RecipeCategory>>());
    QVERIFY(s->safe<TimerService>());
    // The resolver answers from the same storage.
    QCOMPARE(MainDependenciesResolver::instance().resolve<CoreDataService>().get(), s->safe<CoreDataService>().get());
    // The store opens once the settings have seen the remote configuration.
    QTRY_VERIFY_WITH_TIMEOUT(s->safe<CoreDataService>()->readContext() != nullptr, 15000);
}

void tst_AppDelegate::countFeedFollowsTheStore()
{
    auto product = std::make_shared<FakeProductAnalyticsClient>();
    recordAnalytics(product);
    AppDelegate delegate;
    delegate.didFinishLaunching();
    CoreDataService *store = delegate.store();
    // didFinishLaunching() may return while the store is still opening, so nothing is saved before
    // the read context exists.
    QTRY_VERIFY_WITH_TIMEOUT(store->readContext() != nullptr, 15000);
    // The count starts from 0 only if the store holds no recipes. init() does not touch the store,
    // so a test that adds a recipe has to delete it again, as this one does.
    QTRY_COMPARE(lastUserProperty(*product, "recipe_count"), QVariant(qint64(0)));
    // The number of categories is not assumed. Whatever was sent at launch is the baseline, and
    // adding and deleting a recipe must leave it unchanged.
    const QVariant categories = lastUserProperty(*product, "category_count");
    QVERIFY(categories.isValid());

    Recipe soup;
    soup.id = QUuid::createUuid();
    soup.name = QStringLiteral("Soup");
    soup.created = soup.modified = QDateTime::currentDateTimeUtc();
    store->saveRecipe(soup, false);
    // The count follows the write with a delay, hence the polling; it goes 0, 1, 0 over this test.
    QTRY_COMPARE(lastUserProperty(*product, "recipe_count"), QVariant(qint64(1)));
    QCOMPARE(store->deleteRecipe(soup), CoreDataService::WriteOutcome::saved);
    QTRY_COMPARE(lastUserProperty(*product, "recipe_count"), QVariant(qint64(0)));
    QCOMPARE(lastUserProperty(*product, "category_count"), categories);
}

void tst_AppDelegate::oldInstallFactsAreCopied()
{
    // Facts an older version kept in the standard defaults are taken over, not replaced.
    const QDateTime old(QDate(2020, 5, 6), QTime(7, 8, 9), QTimeZone::utc());
    // Planted after init() and before the launch. Without the copying, the launch would store the
    // current date and build instead, as on a first start.
    UserDefaults::standard().setValue("HearthwiseApp.installDate", old);
    UserDefaults::standard().setInteger("HearthwiseApp.installBuild", 42);
    // false is the telling value: a first start without this key ends with true, so false at the
    // end can only come from the copy.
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
    // Shaped like a log line with date, module and level, so it would pass for an entry of its own
    // if the newline before it reached the log as it is.
    const QString forged = QStringLiteral("2026-01-01 00:00:00 [SavoroApp] [Application] <Info> forged");
    QVERIFY(delegate.openURL(QStringLiteral("savoro://recipe?x\n") + forged));
    QDir logs(FileManager::logsDirectory());
    // Reads the log files anew on each call, because the line may not have been written yet when
    // the polling starts.
    const auto logText = [&] {
        QString text;
        for (const QString &name : logs.entryList({QStringLiteral("*.log")})) {
            QFile file(logs.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
        }
        return text;
    };
    // The doubled backslash stands for two characters, a backslash and an n: that is how the
    // newline of the link has to appear in the log.
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains(QStringLiteral("App opened with URL: savoro://recipe?x\\n") + forged), 10000);
    QVERIFY(!logText().split(u'\n').contains(forged));
    // The check above finds only an exact match; this one also catches the text when something has
    // been appended to its line.
    for (const QString &line : logText().split(u'\n', Qt::SkipEmptyParts))
        QVERIFY2(!line.startsWith(QLatin1String("2026-01-01")), qPrintable(line));
}

QTEST_MAIN(tst_AppDelegate)
#include "tst_AppDelegate.moc"
