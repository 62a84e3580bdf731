#pragma once

#include "Data/CoreData/AppTarget.h"
#include "Events/CurrentValueSubject.h"
#include "Settings/SettingsService.h"
#include "Settings/UserDefault.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class AppRemoteConfig;
class CoreDataService;

// The user's app-wide preferences and two flags the program derives at start-up.
//
// The preferences (hide empty categories, show the Discover tab, the Discover
// language) live in the cloud key-value store and follow the user's other devices;
// each write, here or elsewhere, is published and sent to analytics as user
// properties. The flags start false: once the remote configuration has been fetched
// (or failed, or timed out) category editing is switched on in every program, and
// the main app turns cloud sync on, which opens its store mirrored, and picks a
// default Discover language when none was chosen.
//
// Live on the main thread. A preference changed by another program is published on
// the thread that learns of it.
class AppSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isCloudSyncEnabled READ isCloudSyncEnabled NOTIFY isCloudSyncEnabledChanged)
    Q_PROPERTY(bool isCategoryEditingEnabled READ isCategoryEditingEnabled NOTIFY isCategoryEditingEnabledChanged)
    Q_PROPERTY(bool hideEmptyCategories READ hideEmptyCategories WRITE setHideEmptyCategories NOTIFY
                   hideEmptyCategoriesChanged)
    Q_PROPERTY(bool showDiscover READ showDiscover WRITE setShowDiscover NOTIFY showDiscoverChanged)
    Q_PROPERTY(QString discoverLanguage READ discoverLanguage WRITE setDiscoverLanguage NOTIFY discoverLanguageChanged)
public:
    // The user's languages in order of preference, as the system lists them
    // ("de-DE", "en"), without forms the user did not choose.
    using PreferredLanguages = std::function<QStringList()>;

    AppSettings(AppTarget appTarget, std::shared_ptr<AppRemoteConfig> appRemoteConfig,
                std::shared_ptr<SettingsService> settings, std::shared_ptr<CoreDataService> storage,
                PreferredLanguages preferredLanguages = systemPreferredLanguages, QObject *parent = nullptr);
    ~AppSettings() override;

    bool isCloudSyncEnabled() const { return m_isCloudSyncEnabled.value(); }
    Publisher<bool> isCloudSyncEnabledPublisher() const { return m_isCloudSyncEnabled.publisher(); }
    bool isCategoryEditingEnabled() const { return m_isCategoryEditingEnabled.value(); }
    Publisher<bool> isCategoryEditingEnabledPublisher() const { return m_isCategoryEditingEnabled.publisher(); }

    // Each set writes the cloud key at once and publishes what the store then holds.
    bool hideEmptyCategories() const { return m_hideEmptyCategories.value(); }
    void setHideEmptyCategories(bool hide) { m_hideEmptyCategories.setValue(hide); }
    Publisher<bool> hideEmptyCategoriesPublisher() const { return m_hideEmptyCategories.publisher(); }
    bool showDiscover() const { return m_showDiscover.value(); }
    void setShowDiscover(bool show) { m_showDiscover.setValue(show); }
    Publisher<bool> showDiscoverPublisher() const { return m_showDiscover.publisher(); }
    // A key of the Discover feed list ("en"); empty while none was chosen.
    QString discoverLanguage() const { return m_discoverLanguage.value(); }
    void setDiscoverLanguage(const QString &language) { m_discoverLanguage.setValue(language); }
    Publisher<QString> discoverLanguagePublisher() const { return m_discoverLanguage.publisher(); }

    // The first preferred language that is a key of `feeds`, compared exactly
    // ("en-GB" is not "en"); "en" when none is.
    static QString defaultDiscoverLanguage(const QStringList &preferredLanguages,
                                           const SettingsService::FeedURLList &feeds);
    // The English name of a language code ("en" gives "English"), or "unknown".
    static QString languageName(const QString &code);
    // From LANGUAGE, else LC_ALL, LC_MESSAGES or LANG: "de_DE.UTF-8:en" gives
    // "de-DE", "en". The C and POSIX locales name no language.
    static QStringList systemPreferredLanguages();

signals:
    void isCloudSyncEnabledChanged();
    void isCategoryEditingEnabledChanged();
    void hideEmptyCategoriesChanged();
    void showDiscoverChanged();
    void discoverLanguageChanged();

private:
    struct PreferenceProperties;

    void sendInstallProperties();
    void startUp();
    void sendPreferencePropertiesWhenComplete();
    void bind();
    void deliverCloudSync(bool enabled);
    void chooseDefaultDiscoverLanguage();
    void setFlag(CurrentValueSubject<bool> &flag, bool value, void (AppSettings::*changed)());

    const AppTarget m_appTarget;
    std::shared_ptr<AppRemoteConfig> m_appRemoteConfig;
    std::shared_ptr<SettingsService> m_settings;
    std::shared_ptr<CoreDataService> m_storage;
    const PreferredLanguages m_preferredLanguages;

    CurrentValueSubject<bool> m_isCloudSyncEnabled{false};
    CurrentValueSubject<bool> m_isCategoryEditingEnabled{false};
    UserDefault<bool> m_hideEmptyCategories;
    UserDefault<bool> m_showDiscover;
    UserDefault<QString> m_discoverLanguage;
    std::optional<bool> m_deliveredCloudSync;
    std::unique_ptr<PreferenceProperties> m_preferenceProperties;
};
