#pragma once

#include "Dependencies/DependencyStorage.h"
#include "Settings/UserDefault.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class AppRemoteConfig;
class Clock;
class CoreDataService;
class CountProvider;
class UserNotificationResponse;
struct UserNotification;

// The main app's start-up and its process-wide callbacks. The launch sequence starts
// analytics, writes the launch facts to the log, tells a first start from later ones,
// keeps the install facts, seeds the welcome and what's-new flags, fills the
// dependency container in its fixed order and makes it the process-wide resolver,
// then feeds usage counts to analytics. In the unit-testing configuration only the
// remote configuration is registered, in a storage apart from the app's, and nothing
// else happens.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    explicit AppDelegate(QObject *parent = nullptr);
    ~AppDelegate() override;

    // The clock the timers and notifications run on, in place of the computer's: set
    // before the launch, by tests that move time on instead of waiting for it.
    void useClock(std::shared_ptr<Clock> clock) { m_clock = std::move(clock); }
    void didFinishLaunching(const QVariantMap &launchOptions = {});
    void applicationWillTerminate();
    // A link handed to the app from outside: logged and given to the attribution client.
    bool openURL(const QString &rawUrl);
    // A tapped notification: one that names a recipe opens its link (openLink).
    void didReceiveNotificationResponse(const QVariantMap &userInfo, const QString &identifier);
    void willPresentNotification(const QString &identifier);

    const std::shared_ptr<DependencyStorage> &storage() const { return m_storage; }
    AppRemoteConfig *remoteConfig() const;
    CoreDataService *store() const;

    // The English names of the device's and the app's languages, and the app language.
    struct Languages {
        QStringList device;
        QStringList app;
        QString appLanguage;
    };
    static Languages languages();
    static QStringList englishLanguageNames(const QStringList &codes);
    static void toggleFakeSync();

signals:
    void openLink(const QString &rawUrl);

private:
    void writeLaunchLog(const QVariantMap &launchOptions, const Languages &languages);
    bool recordStart();
    void seedInstallFacts(bool firstStart);
    void registerDependencies();
    void touchSyncStateMonitor();
    void startCountFeed();
    void connectNotifications();

    UserDefault<bool> m_isFirstStart;
    std::shared_ptr<DependencyStorage> m_storage = std::make_shared<DependencyStorage>();
    std::unique_ptr<CountProvider> m_recipeCount;
    std::shared_ptr<Clock> m_clock;
};
