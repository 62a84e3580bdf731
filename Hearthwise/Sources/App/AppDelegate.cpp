/*
 * Runs the app's launch, notification, link and shutdown steps. didFinishLaunching drives the
 * launch in a fixed order: analytics and install facts first, then the services, which
 * registerDependencies puts into m_storage, then the steps that fetch those services back out of
 * it. From then on the work is driven by signals and subscriptions: notification events are logged
 * and may emit openLink, and count changes go to analytics as user properties. In a testing
 * configuration m_storage stays empty, and both launch and termination return early.
 */
#include "App/AppDelegate.h"

#include "App/DeviceModel.h"
#include "App/NotificationLink.h"
#include "Core/LogLine.h"
#include "Data/Analytics/AnalyticsGateway.h"
#include "Data/CoreData/CoreDataService.h"
#include "Data/CoreData/CountProvider.h"
#include "Data/CoreData/ListProvider.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Discover/DiscoverService.h"
#include "Environment/AppEnvironment.h"
#include "Environment/AttributionGateway.h"
#include "Foundation/Bundle.h"
#include "Localization/LocalizedTables.h"
#include "Localization/L10n.h"
#include "Logging/ProgramLoggers.h"
#include "Notifications/FreedesktopNotificationPresenter.h"
#include "Notifications/UserNotificationCenter.h"
#include "Recipe/IdleTimer.h"
#include "Services/RecipeShareService.h"
#include "Settings/AppRemoteConfig.h"
#include "Settings/AppSettings.h"
#include "Settings/SettingsService.h"
#include "Settings/UbiquitousKeyValueStore.h"
#include "Settings/UserDefaults.h"
#include "Timers/SystemClock.h"
#include "Timers/Ticker.h"
#include "Timers/TimerService.h"
#include "Utilities/AppTemporaryDirectory.h"

#include <QDebug>
#include <QDir>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QSysInfo>

namespace {

const Scrivano::Category appCategory = Scrivano::Category::app;

Scrivano::Logger &appLogger()
{
    return ProgramLoggers::app();
}

void logInfo(const QString &line)
{
    appLogger().logUncategorised(Scrivano::Level::info, line.toStdString());
}

// The stream is a temporary that ends with its statement, so the text is complete when it is
// returned.
QString printed(const QVariantMap &options)
{
    QString text;
    QDebug(&text).nospace() << options;
    return text;
}

} // namespace

// The flag defaults to true, so a start that finds nothing stored counts as the first; recordStart
// then stores false.
AppDelegate::AppDelegate(QObject *parent)
    : QObject(parent)
    , m_isFirstStart(true, QStringLiteral("HearthwiseApp.isFirstStart"), UserDefaults::standard())
{
}

AppDelegate::~AppDelegate() = default;

AppRemoteConfig *AppDelegate::remoteConfig() const
{
    // Null until registerDependencies has run, which includes every testing run. The storage keeps
    // ownership, so callers get a borrowed pointer.
    return m_storage->safe<AppRemoteConfig>().get();
}

CoreDataService *AppDelegate::store() const
{
    // Null under the same conditions as remoteConfig(); touchSyncStateMonitor checks for it.
    return m_storage->safe<CoreDataService>().get();
}

// Codes that AppSettings cannot name are dropped, so the result may be shorter than the input and
// its positions need not match.
QStringList AppDelegate::englishLanguageNames(const QStringList &codes)
{
    QStringList names;
    for (const QString &code : codes) {
        const QString name = AppSettings::languageName(code);
        // Every named entry is kept, also when two codes name one language ("en-GB", "en-US").
        if (name != u"unknown")
            names << name;
    }
    return names;
}

AppDelegate::Languages AppDelegate::languages()
{
    Languages languages;
    languages.device = englishLanguageNames(AppSettings::systemPreferredLanguages());
    languages.app = englishLanguageNames(L10n::bundle().preferredLocalizations());
    // This is the first localization that has a name: if the top preference is unnamed, the next
    // named one takes its place, and "unknown" is left for when there is none.
    languages.appLanguage = languages.app.isEmpty() ? QStringLiteral("unknown") : languages.app.first();
    return languages;
}

void AppDelegate::toggleFakeSync()
{
    // Nothing reads the key: writing it keeps the cloud store's connection warm.
    UbiquitousKeyValueStore &cloud = UbiquitousKeyValueStore::defaultStore();
    // A missing value reads as false, so the first call writes true, the next false, and so on.
    // Each call therefore writes a value different from the one it read.
    const bool bit = cloud.boolean(QStringLiteral("fakeSyncBit")).value_or(false);
    cloud.setBool(QStringLiteral("fakeSyncBit"), !bit);
    cloud.synchronize();
}

void AppDelegate::didFinishLaunching(const QVariantMap &launchOptions)
{
    if (AppEnvironment::configuration().isTesting()) {
        // Tests resolve only the remote configuration, from a storage of their own; the
        // app's own storage stays empty, so nothing of the app is built under them.
        auto testing = std::make_shared<DependencyStorage>();
        testing->store(std::make_shared<AppRemoteConfig>());
        // The resolver is set before returning, so lookups made under tests go to this small
        // storage.
        MainDependenciesResolver::instance().setResolver(testing);
        return;
    }
    // Set up before recordStart, which already sends an event.
    AnalyticsGateway::setup();
    // Worked out once and used twice, in the launch log and in the user properties at the end, so
    // both show the same languages.
    const Languages names = languages();
    writeLaunchLog(launchOptions, names);
    // The result has to be taken here: recordStart clears the stored flag, so asking again later
    // would say this is not a first start.
    const bool firstStart = recordStart();
    seedInstallFacts(firstStart);
    AnalyticsGateway::prepareTokens();
    AttributionGateway().setup();
    toggleFakeSync();
    registerDependencies();
    // The storage is filled before it becomes the resolver, so nobody resolves from it half built.
    // The steps below read m_storage as well and must stay after registerDependencies.
    MainDependenciesResolver::instance().setResolver(m_storage);
    touchSyncStateMonitor();
    AnalyticsGateway::requestAndSendAttributionData();
    connectNotifications();
    startCountFeed();
    AnalyticsGateway::setUserProperties({{QStringLiteral("app_language"), names.appLanguage},
                                         {QStringLiteral("app_preferred_languages"), names.app},
                                         {QStringLiteral("device_preferred_languages"), names.device}});
}

void AppDelegate::writeLaunchLog(const QVariantMap &launchOptions, const Languages &names)
{
    // With a level above info none of these lines would be written, so the work of collecting them
    // is skipped.
    if (appLogger().logLevel() > Scrivano::Level::info)
        return;
    const QString stars(38, u'*');
    const QString system = QSysInfo::productType();
    // This line logs the raw localization code, while the app language line below logs its English
    // name.
    const QStringList localizations = L10n::bundle().preferredLocalizations();
    logInfo(u'\n' + stars + QStringLiteral("\nLaunching application with options:") + printed(launchOptions) + u'\n'
            + stars);
    logInfo(QStringLiteral("Device: ") + DeviceModel::deviceModelIdentifier());
    logInfo(system + QStringLiteral(" version: ") + QSysInfo::productVersion());
    logInfo(system + QStringLiteral(" language: ")
            + (localizations.isEmpty() ? QStringLiteral("Unknown") : localizations.first()));
    logInfo(QStringLiteral("App language: ") + names.appLanguage);
    logInfo(QStringLiteral("App version: ") + AppEnvironment::currentVersion() + QStringLiteral(" (")
            + QString::number(AppEnvironment::currentBuild()) + u')');
}

bool AppDelegate::recordStart()
{
    // Read before it is changed: the first launch logs app_install, stores false and returns true;
    // the next one logs app_open and returns false.
    const bool firstStart = m_isFirstStart.value();
    const QVariantMap parameters{{QStringLiteral("configuration"), AppEnvironment::configuration().rawValue()}};
    if (firstStart) {
        appLogger().info("App installed", appCategory);
        AnalyticsGateway::logEvent(QStringLiteral("app_install"), parameters);
        m_isFirstStart.setValue(false);
    } else {
        appLogger().info("App launched", appCategory);
        AnalyticsGateway::logEvent(QStringLiteral("app_open"), parameters);
    }
    return firstStart;
}

void AppDelegate::seedInstallFacts(bool firstStart)
{
    // Only what is still missing is filled; the old standard keys are read, never written.
    UserDefaults &standard = UserDefaults::standard();
    if (!AppEnvironment::installDate().value()) {
        const QVariant old = standard.object(QStringLiteral("HearthwiseApp.installDate"));
        // An old value of any other type than QDateTime is ignored, and the current UTC time is
        // taken.
        const QDateTime date = old.typeId() == QMetaType::QDateTime ? old.toDateTime() : QDateTime::currentDateTimeUtc();
        AppEnvironment::installDate().setValue(date);
    }
    if (!AppEnvironment::installBuild().value()) {
        const std::optional<qint64> old = standard.integer(QStringLiteral("HearthwiseApp.installBuild"));
        // The build recorded under the old key wins; the running build is only the fallback. The
        // version below has no old key to consult.
        AppEnvironment::installBuild().setValue(old.value_or(AppEnvironment::currentBuild()));
    }
    if (!AppEnvironment::installVersion().value())
        AppEnvironment::installVersion().setValue(AppEnvironment::currentVersion());
    // A flag that is missing on a later start is filled with false, so an existing installation is
    // not taken for a new one.
    if (!AppEnvironment::needShowWelcome().value())
        AppEnvironment::needShowWelcome().setValue(firstStart);
    if (!AppEnvironment::needShowWhatsNewInCurrentVersion().value()) {
        // Without an old answer the flag becomes true, on first and later starts alike.
        const std::optional<bool> old = standard.boolean(QStringLiteral("HearthwiseApp.1.2.0.showWhatsNew"));
        AppEnvironment::needShowWhatsNewInCurrentVersion().setValue(old.value_or(true));
    }
}

// The order follows the constructors: each service takes the ones made before it, several as plain
// references or raw pointers. Those do not own anything, so the storage has to keep the services
// alive for as long as others use them. A new service belongs below everything it is given.
void AppDelegate::registerDependencies()
{
    DependencyStorage &s = *m_storage;
    auto remoteConfig = s.store(std::make_shared<AppRemoteConfig>());
    auto settings = s.store(std::make_shared<SettingsService>(*remoteConfig));
    auto shareConfiguration = s.store(std::make_shared<RecipeShareConfiguration>(Bundle::main()));
    // One network manager is shared by the share and discover services.
    auto session = s.store(std::make_shared<QNetworkAccessManager>());
    s.store(std::make_shared<RecipeShareService>(*shareConfiguration, session.get()));
    // The store opens once the app settings know whether it is mirrored; its file is
    // checked page by page from now on, while the rest of the app and its screens start.
    auto store = s.store(std::make_shared<CoreDataService>(AppTarget::app));
    store->checkStoreAhead();
    auto appSettings = s.store(std::make_shared<AppSettings>(AppTarget::app, remoteConfig, settings, store));
    // The language is passed as a function, so the service can ask for the current setting instead
    // of keeping the one from launch. The lambda holds a shared pointer, which keeps the settings
    // alive with it.
    s.store(std::make_shared<DiscoverService>(
        *settings, [appSettings] { return appSettings->discoverLanguage(); }, session.get()));
    s.store(std::make_shared<ListProvider<RecipeCategory>>(
        store.get(), QList<SortDescriptor>{SortDescriptor{QStringLiteral("index"), true}}, std::nullopt));
    // Stored explicitly as Clock, whichever implementation is used. A clock already in m_clock
    // takes precedence over the system one, and the ticker, notifications and timers below all get
    // this same object, so they agree on the time.
    auto clock = s.store<Clock>(m_clock ? m_clock : std::make_shared<SystemClock>());
    auto ticker = s.store(std::make_shared<Ticker>(clock.get()));
    auto presenter = s.store(std::make_shared<FreedesktopNotificationPresenter>());
    auto notifications = s.store(std::make_shared<UserNotificationCenter>(UserDefaults::shared(), presenter.get(),
                                                                            clock.get()));
    s.store(std::make_shared<TimerService>(UserDefaults::shared(), notifications.get(), clock.get(), ticker.get()));
    s.store(std::make_shared<IdleTimer>());
}

void AppDelegate::connectNotifications()
{
    // Needs registerDependencies to have run; with no center there is nothing to connect.
    UserNotificationCenter *center = m_storage->safe<UserNotificationCenter>().get();
    if (!center)
        return;
    connect(center, &UserNotificationCenter::willPresent, this,
            [this](const UserNotification &notification) { willPresentNotification(notification.request.identifier); });
    // Both connections have the delegate as context object, so Qt removes them when it is
    // destroyed and the captured this is not used afterwards.
    connect(center, &UserNotificationCenter::didReceive, this, [this](const UserNotificationResponse &response) {
        didReceiveNotificationResponse(response.notification.request.content.userInfo,
                                       response.notification.request.identifier);
    });
}

void AppDelegate::touchSyncStateMonitor()
{
    // Made now, so that the profile screen finds it observing from launch on.
    if (CoreDataService *service = store())
        service->cloudMirror().syncStateMonitor();
}

void AppDelegate::startCountFeed()
{
    // Only the number of recipes is sent: a count query per store change, where a list
    // of every recipe would read and convert each of them on every commit.
    FetchRequest everyRecipe;
    everyRecipe.entityName = QStringLiteral("RecipeEntity");
    // Kept in a member because the subscription below has to outlast this method.
    m_recipeCount = std::make_unique<CountProvider>(store(), everyRecipe);
    auto categories = m_storage->safe<ListProvider<RecipeCategory>>();
    // Both counts go out together, once each provider has published at least once.
    auto counts = std::make_shared<std::pair<std::optional<qint64>, std::optional<qint64>>>();
    // If 12 recipes are reported first, nothing is sent, as the category count is still empty.
    // When 5 categories follow, 12 and 5 go out together; a later change to 13 recipes sends 13
    // and 5.
    const auto send = [counts] {
        if (counts->first && counts->second)
            AnalyticsGateway::setUserProperties({{QStringLiteral("recipe_count"), qint64(*counts->first)},
                                                 {QStringLiteral("category_count"), qint64(*counts->second)}});
    };
    m_recipeCount->subscribe(this, [counts, send](qint64 count) {
        counts->first = count;
        send();
    });
    categories->subscribe(this, [counts, send](const QList<RecipeCategory> &list) {
        counts->second = list.size();
        send();
    });
}

void AppDelegate::applicationWillTerminate()
{
    // Matches the early return at launch: under tests analytics was not set up, so no event is
    // sent.
    if (AppEnvironment::configuration().isTesting())
        return;
    appLogger().info("App will terminate", appCategory);
    AnalyticsGateway::logEvent(QStringLiteral("app_will_terminate"));
    const QString temporary = FileManager::appTemporaryDirectory();
    // With an empty path the name below would be relative, and a RecipeCache folder in the current
    // directory would be deleted instead.
    if (temporary.isEmpty())
        return;
    QDir cache(QDir(temporary).filePath(QStringLiteral("RecipeCache")));
    if (!cache.exists())
        return;
    appLogger().logUncategorised(Scrivano::Level::debug, "Removing recipe cache");
    // removeRecursively carries on past entries it cannot delete and then returns false, so after
    // this error part of the cache may be gone.
    if (!cache.removeRecursively())
        appLogger().logUncategorised(Scrivano::Level::error,
                                     "Failed to delete recipe cache: " + cache.path().toStdString() + " could not be removed");
}

bool AppDelegate::openURL(const QString &rawUrl)
{
    // The link comes from outside: escaped and cut, it cannot forge a line of the log.
    appLogger().info("App opened with URL: " + Scrivano::LogLine::value(rawUrl.toStdString()), appCategory);
    // The attribution gateway gets the URL as it arrived; the escaped and shortened form is for
    // the log alone.
    AttributionGateway().handleOpenURL(rawUrl);
    // The result is true for any URL and says nothing about whether the gateway could use it.
    return true;
}

void AppDelegate::willPresentNotification(const QString &identifier)
{
    appLogger().info("Notification received with identifier " + Scrivano::LogLine::value(identifier.toStdString()),
                     appCategory);
}

// Logs the same text as willPresentNotification, so the log alone does not tell a shown
// notification from an answered one.
void AppDelegate::didReceiveNotificationResponse(const QVariantMap &userInfo, const QString &identifier)
{
    appLogger().info("Notification received with identifier " + Scrivano::LogLine::value(identifier.toStdString()),
                     appCategory);
    // Without a recipe link in userInfo the response ends at the log line and openLink is not
    // emitted.
    if (const std::optional<QString> link = NotificationLink::recipeLink(userInfo))
        emit openLink(*link);
}
