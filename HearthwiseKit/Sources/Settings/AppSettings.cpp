/*
 * Connects the stored preferences to Qt signals and analytics, and brings up the two derived
 * flags. Construction links the change signals, sends the install properties and queues startUp.
 * That subscribes to the preferences and starts the remote fetch, whose completion queues bind;
 * bind then sets the flags and, in the main app, a default language. The steps are spread over
 * turns of the event loop, so the flags still hold their initial values when the constructor
 * returns.
 */
#include "Settings/AppSettings.h"

#include "Data/Analytics/AnalyticsGateway.h"
#include "Data/CoreData/CoreDataService.h"
#include "Environment/AppEnvironment.h"
#include "Settings/AppRemoteConfig.h"
#include "Settings/UbiquitousKeyValueStore.h"

#include <QLocale>
#include <QPointer>

namespace {

// Every change a preference publishes after the current value, as a Qt signal.
template <typename T>
void emitOnChange(const UserDefault<T> &preference, AppSettings *settings, void (AppSettings::*changed)())
{
    // A direct connection emits the signal on the thread that published the change, without
    // queueing it for this object's thread.
    QObject::connect(
        preference.publisher().relay().get(), &SignalRelay::sent, settings, [settings, changed] { (settings->*changed)(); },
        Qt::DirectConnection);
}

} // namespace

// The latest value of each preference; the user properties go out once all three have one.
struct AppSettings::PreferenceProperties
{
    // Optional, so that "no value yet" differs from a stored false.
    std::optional<bool> hideEmptyCategories;
    std::optional<bool> showDiscover;
    std::optional<QString> discoverLanguage;
};

AppSettings::AppSettings(AppTarget appTarget, std::shared_ptr<AppRemoteConfig> appRemoteConfig,
                         std::shared_ptr<SettingsService> settings, std::shared_ptr<CoreDataService> storage,
                         PreferredLanguages preferredLanguages, QObject *parent)
    : QObject(parent), m_appTarget(appTarget), m_appRemoteConfig(std::move(appRemoteConfig)),
      m_settings(std::move(settings)), m_storage(std::move(storage)), m_preferredLanguages(std::move(preferredLanguages)),
      m_hideEmptyCategories(false, QStringLiteral("AppSettings.hideEmptyCategories"),
                            UbiquitousKeyValueStore::defaultStore()),
      m_showDiscover(true, QStringLiteral("AppSettings.showDiscover"), UbiquitousKeyValueStore::defaultStore()),
      m_discoverLanguage(QString(), QStringLiteral("AppSettings.discoverLanguage"), UbiquitousKeyValueStore::defaultStore()),
      m_preferenceProperties(std::make_unique<PreferenceProperties>())
{
    emitOnChange(m_hideEmptyCategories, this, &AppSettings::hideEmptyCategoriesChanged);
    emitOnChange(m_showDiscover, this, &AppSettings::showDiscoverChanged);
    emitOnChange(m_discoverLanguage, this, &AppSettings::discoverLanguageChanged);
    sendInstallProperties();
    // Queued, so the creator can connect to the signals before start-up begins to change anything.
    QMetaObject::invokeMethod(this, &AppSettings::startUp, Qt::QueuedConnection);
}

// Defined here because the unique_ptr needs the complete PreferenceProperties type to delete it.
AppSettings::~AppSettings() = default;

void AppSettings::sendInstallProperties()
{
    const std::optional<qint64> installBuild = AppEnvironment::installBuild().value();
    const std::optional<QString> installVersion = AppEnvironment::installVersion().value();
    const std::optional<QDateTime> installDate = AppEnvironment::installDate().value();
    // Unknown install values are sent as 0 or "0" so that each property is present. The date goes
    // out as seconds since the epoch with a fraction: 1500 ms becomes 1.5.
    AnalyticsGateway::setUserProperties({
        {QStringLiteral("app_install_build"), installBuild ? QVariant(*installBuild) : QVariant(0)},
        {QStringLiteral("app_install_version"), installVersion.value_or(QStringLiteral("0"))},
        {QStringLiteral("app_install_date"),
         installDate ? QVariant(double(installDate->toMSecsSinceEpoch()) / 1000.0) : QVariant(0)},
        {QStringLiteral("app_current_build"), AppEnvironment::currentBuild()},
        {QStringLiteral("app_current_version"), AppEnvironment::currentVersion()},
    });
}

void AppSettings::startUp()
{
    // The callbacks keep this reference; it stays valid because the pointer is not reassigned and
    // the struct lives as long as this object.
    PreferenceProperties &latest = *m_preferenceProperties;
    m_hideEmptyCategories.publisher().subscribe(this, [this, &latest](bool hide) {
        latest.hideEmptyCategories = hide;
        sendPreferencePropertiesWhenComplete();
    });
    m_showDiscover.publisher().subscribe(this, [this, &latest](bool show) {
        latest.showDiscover = show;
        sendPreferencePropertiesWhenComplete();
    });
    m_discoverLanguage.publisher().subscribe(this, [this, &latest](const QString &language) {
        // Empty means that no language was chosen. It is not recorded, so the properties are held
        // back until there is one, and clearing the language later leaves the last one in place.
        if (language.isEmpty())
            return;
        latest.discoverLanguage = language;
        sendPreferencePropertiesWhenComplete();
    });

    // The binding waits for the fetch, whatever its outcome, but never outlives this object.
    const QPointer<AppSettings> self(this);
    // The error is ignored, since start-up goes on either way. The fetch calls this before it
    // marks itself as fetched, and in testing configurations before it even returns; queueing
    // makes bind run after both.
    m_appRemoteConfig->fetch([self](const std::optional<AppRemoteConfig::FetchError> &) {
        if (self)
            QMetaObject::invokeMethod(self.data(), &AppSettings::bind, Qt::QueuedConnection);
    });
}

// Called on each recorded change. Once all three values are known, a change to one sends the full
// set again.
void AppSettings::sendPreferencePropertiesWhenComplete()
{
    const PreferenceProperties &latest = *m_preferenceProperties;
    if (!latest.hideEmptyCategories || !latest.showDiscover || !latest.discoverLanguage)
        return;
    AnalyticsGateway::setUserProperties({
        {QStringLiteral("hide_empty_categories"), *latest.hideEmptyCategories},
        {QStringLiteral("show_discover"), *latest.showDiscover},
        {QStringLiteral("discover_language"), languageName(*latest.discoverLanguage)},
    });
}

void AppSettings::bind()
{
    setFlag(m_isCategoryEditingEnabled, true, &AppSettings::isCategoryEditingEnabledChanged);
    // Programs other than the main app stop here: they neither touch the store nor choose a
    // language.
    if (m_appTarget != AppTarget::app) {
        setFlag(m_isCloudSyncEnabled, false, &AppSettings::isCloudSyncEnabledChanged);
        return;
    }
    // The cloud-sync value arrives on a later turn of the event loop, as it would from
    // a publisher delivered on the main queue.
    QMetaObject::invokeMethod(this, [this] { deliverCloudSync(true); }, Qt::QueuedConnection);
    // Fills in a language only when there is none, so an earlier choice is not overwritten.
    if (discoverLanguage().isEmpty())
        chooseDefaultDiscoverLanguage();
}

void AppSettings::deliverCloudSync(bool enabled)
{
    // The remembered value starts empty, so the first delivery passes whether it is true or false,
    // and only repeats are dropped.
    if (m_deliveredCloudSync == enabled)
        return;
    m_deliveredCloudSync = enabled;
    setFlag(m_isCloudSyncEnabled, enabled, &AppSettings::isCloudSyncEnabledChanged);
    // The container is set up again only if its mode differs from the wanted one; a store that
    // already matches stays open.
    if (m_storage && m_storage->withCloud() != enabled)
        m_storage->setupNewPersistentContainer(enabled, false);
}

void AppSettings::chooseDefaultDiscoverLanguage()
{
    setDiscoverLanguage(defaultDiscoverLanguage(m_preferredLanguages(), m_settings->discoverFeedURLList.value()));
}

void AppSettings::setFlag(CurrentValueSubject<bool> &flag, bool value, void (AppSettings::*changed)())
{
    // The value is sent on every call, but the signal is emitted only on a real change, and after
    // the send, so its slots read the new value. Sending false to a flag that is already false
    // reaches the publisher without a signal.
    const bool was = flag.value();
    flag.send(value);
    if (was != value)
        emit(this->*changed)();
}

QString AppSettings::defaultDiscoverLanguage(const QStringList &preferredLanguages,
                                             const SettingsService::FeedURLList &feeds)
{
    // The user's order decides, not that of the feeds: "de-DE", "fr" with feeds for "en" and "fr"
    // gives "fr".
    for (const QString &language : preferredLanguages) {
        if (feeds.contains(language))
            return language;
    }
    return QStringLiteral("en");
}

QString AppSettings::languageName(const QString &code)
{
    // Cuts off region and script in either spelling, so "pt-BR" and "pt_BR" both look up "pt" and
    // give "Portuguese".
    const QString languageCode = code.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    const QLocale::Language language = QLocale::codeToLanguage(languageCode);
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return QStringLiteral("unknown");
    return QLocale::languageToString(language);
}

QStringList AppSettings::systemPreferredLanguages()
{
    QString list = qEnvironmentVariable("LANGUAGE");
    // The first variable that is not empty wins, even if it yields no language: with LC_MESSAGES
    // set to "C", LANG is not read, the list stays empty and the default becomes "en".
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!list.isEmpty())
            break;
        list = qEnvironmentVariable(name);
    }
    QStringList languages;
    for (QString entry : list.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // Encoding and modifier are removed before the comparison, so that "C.UTF-8" is recognised
        // as "C" and skipped; "de_DE@euro" ends up as "de-DE".
        entry = entry.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        if (entry.isEmpty() || entry == QLatin1String("C") || entry == QLatin1String("POSIX"))
            continue;
        languages.append(entry.replace(QLatin1Char('_'), QLatin1Char('-')));
    }
    return languages;
}
