/*
 * Joins the start-up services to the scene and carries links from their sources to the router.
 * Launch lets the delegate register its services first, then the watch methods connect those
 * services to the gate and the root navigation and copy in their present state. Links and
 * activities enter through the gate, which holds them until the root shows; its arrived signal
 * then runs apply, which picks the router call. Application state changes take a separate path to
 * analytics.
 */
#include "App/HearthwiseApp.h"

#include "Data/Analytics/AnalyticsGateway.h"
#include "Data/CoreData/CoreDataService.h"
#include "Environment/AppEnvironment.h"
#include "Environment/AttributionGateway.h"
#include "Settings/AppRemoteConfig.h"
#include "Settings/AppSettings.h"
#include "Settings/SettingsService.h"
#include "Widgets/WidgetCenter.h"

#include <QGuiApplication>

// The scene stores pointers to the gate, the navigation model and the root, which are declared
// before it and so are destroyed after it. The two load callbacks ask the delegate for the store
// at call time, so the router can be built before launch has registered one; without a store they
// find nothing.
HearthwiseApp::HearthwiseApp(RootNavigation::Idiom idiom, QObject *parent)
    : QObject(parent)
    , m_root(idiom)
    , m_router(m_navigation, [](const QString &event, const QVariantMap &parameters) {
                   AnalyticsGateway::logEvent(event, parameters);
               },
               {[this](const QUrl &uri) { return m_delegate.store() ? m_delegate.store()->loadRecipe(uri) : std::nullopt; },
                [this](const QUrl &uri) {
                    return m_delegate.store() ? m_delegate.store()->loadCategory(uri) : std::nullopt;
                }})
      // Under unit tests the window stays empty: no splash, no navigation.
    , m_scene(&m_gate, &m_navigation, &m_root, !AppEnvironment::configuration().isTesting())
{
    connect(&m_gate, &SplashGate::arrived, this, &HearthwiseApp::apply);
    connect(&m_scene, &AppScene::urlOpened, this, &HearthwiseApp::openURL);
    // A tapped notification's link is the app's own: it goes straight to the scene,
    // not through the road of links handed in from outside.
    connect(&m_delegate, &AppDelegate::openLink, this, [this](const QString &link) { m_gate.deliver(link); });
}

void HearthwiseApp::launch(const QVariantMap &launchOptions)
{
    // Has to run first: the watch methods look up what it registers and return early when a
    // service is missing.
    m_delegate.didFinishLaunching(launchOptions);
    watchRemoteConfig();
    watchStore();
    watchDiscoverRule();
    if (!AppEnvironment::configuration().isTesting()) {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &HearthwiseApp::scenePhaseChanged);
    }
}

void HearthwiseApp::scenePhaseChanged(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationHidden:
    case Qt::ApplicationSuspended:
        AnalyticsGateway::logEvent(QStringLiteral("app_did_enter_background"));
        break;
    case Qt::ApplicationInactive:
        AnalyticsGateway::logEvent(QStringLiteral("app_will_resign_active"));
        break;
    case Qt::ApplicationActive:
        AnalyticsGateway::logEvent(QStringLiteral("app_did_become_active"));
        AttributionGateway().didBecomeActive();
        AppDelegate::toggleFakeSync();
        // Without a count the property is left as it is, not reported as zero.
        if (const std::optional<int> widgets = WidgetCenter::currentConfigurationCount())
            AnalyticsGateway::setUserProperties({{QStringLiteral("widget_count"), *widgets}});
        break;
    }
}

void HearthwiseApp::watchDiscoverRule()
{
    const auto settings = m_delegate.storage()->safe<SettingsService>();
    AppSettings *appSettings = m_delegate.storage()->safe<AppSettings>().get();
    if (!settings || !appSettings)
        return;
    // The remote switch is read when the layout is built; the user's switch live.
    m_root.setDiscoverEnabled(settings->discoverEnabled.value());
    m_root.setShowDiscover(appSettings->showDiscover());
    connect(appSettings, &AppSettings::showDiscoverChanged, &m_root,
            [this, appSettings] { m_root.setShowDiscover(appSettings->showDiscover()); });
    if (AppRemoteConfig *config = m_delegate.remoteConfig()) {
        // The value read above may predate the fetch, so the remote switch is read again when the
        // fetch state changes.
        connect(config, &AppRemoteConfig::isFetchedChanged, &m_root,
                [this, settings] { m_root.setDiscoverEnabled(settings->discoverEnabled.value()); });
    }
}

void HearthwiseApp::terminate()
{
    m_delegate.applicationWillTerminate();
}

void HearthwiseApp::openURL(const QString &rawUrl)
{
    // Unit tests skip the delegate's logging and attribution, but the link still reaches the gate.
    if (!AppEnvironment::configuration().isTesting())
        m_delegate.openURL(rawUrl);
    m_gate.deliver(rawUrl);
}

void HearthwiseApp::continueUserActivity(const UserActivity &activity)
{
    m_gate.deliver(activity);
}

void HearthwiseApp::apply(const SplashGate::Arrival &arrival)
{
    if (const auto *url = std::get_if<QString>(&arrival))
        m_router.handleOpenURL(*url);
    else
        m_router.continueUserActivity(std::get<UserActivity>(arrival));
}

void HearthwiseApp::watchRemoteConfig()
{
    AppRemoteConfig *config = m_delegate.remoteConfig();
    if (!config)
        return;
    // Connecting first and then reading the current state covers both a fetch that ended before
    // this call and one that ends later.
    connect(config, &AppRemoteConfig::isFetchedChanged, this, [this, config] {
        m_gate.setRemoteConfigFetched(config->isFetched());
    });
    // The app settings run the one fetch; the gate only follows its outcome.
    m_gate.setRemoteConfigFetched(config->isFetched());
}

void HearthwiseApp::watchStore()
{
    CoreDataService *store = m_delegate.store();
    if (!store)
        return;
    connect(store, &CoreDataService::persistentContainerDidChange, &m_gate, &SplashGate::setStoreLoaded);
    connect(store, &CoreDataService::persistentContainerDidFail, &m_gate, &SplashGate::setStoreFailed);
    // A read context means that the store loaded before the connection was made, when its signal
    // could not be heard here.
    if (store->readContext())
        m_gate.setStoreLoaded();
}
