/*
 * Merges the connection, the service's feed and error, and the search into one content state and
 * one list of cards. The service's signals and the search both end in publishItems(), which picks
 * the list to show and then emits contentChanged. Loads are requested when the screen appears, on
 * refresh, when the connection returns and when the language changes. The services may be absent,
 * so methods test their pointers before use.
 */
#include "DiscoverViewModel.h"

#include "LanguageNames.h"

#include "Dependencies/MainDependenciesResolver.h"
#include "Discover/DiscoverService.h"
#include "Localization/L10n.h"
#include "Localization/LocalizedTables.h"
#include "Settings/AppSettings.h"
#include "Settings/SettingsService.h"
#include "Settings/UserDefaults.h"


namespace {

// The language the app's texts are in, for naming the feed languages.
QString appLanguage()
{
    // Falls back to "en" when the bundle names no preferred localization.
    return L10n::bundle().preferredLocalizations().value(0, QStringLiteral("en"));
}

} // namespace

DiscoverViewModel::DiscoverViewModel(QObject *parent)
    : QObject(parent), m_showHint(true, QStringLiteral("Discover.showHint"), UserDefaults::standard())
{
    // Without a storage the service pointers stay null, and the model still follows the network.
    if (const auto storage = MainDependenciesResolver::instance().storage()) {
        const auto discover = storage->safe<DiscoverService>();
        const auto appSettings = storage->safe<AppSettings>();
        const auto settings = storage->safe<SettingsService>();
        m_discover = discover.get();
        m_appSettings = appSettings.get();
        m_settings = settings.get();
        // The members are non-owning pointers, so the handles they came from are kept together
        // here for the model's lifetime.
        m_keepAlive = std::make_shared<std::tuple<decltype(discover), decltype(appSettings), decltype(settings)>>(
            discover, appSettings, settings);
    }
    connectServices();
}

// Nothing is kept alive here, so the caller has to keep the services. m_settings in particular is
// a plain pointer that does not turn null when its object is deleted.
DiscoverViewModel::DiscoverViewModel(DiscoverService *discover, AppSettings *appSettings, SettingsService *settings,
    QObject *parent)
    : QObject(parent), m_discover(discover), m_appSettings(appSettings), m_settings(settings),
      m_showHint(true, QStringLiteral("Discover.showHint"), UserDefaults::standard())
{
    connectServices();
}

DiscoverViewModel::~DiscoverViewModel() = default;

void DiscoverViewModel::connectServices()
{
    m_wasConnected = m_network.isConnected();
    connect(&m_network, &NetworkMonitor::isConnectedChanged, this, [this] {
        // The signal does not tell the previous state, so it is remembered here;
        // connectionChanged() needs it to recognise a return from offline.
        const bool was = m_wasConnected;
        m_wasConnected = m_network.isConnected();
        connectionChanged(was);
        emit contentChanged();
    });
    if (!m_discover)
        return;
    connect(m_discover, &DiscoverService::allFeedItemsChanged, this, &DiscoverViewModel::publishItems);
    connect(m_discover, &DiscoverService::isLoadingChanged, this, &DiscoverViewModel::contentChanged);
    connect(m_discover, &DiscoverService::lastErrorChanged, this, &DiscoverViewModel::contentChanged);
    // The service may already hold items, so they are shown without waiting for its next signal.
    publishItems();
}

QString DiscoverViewModel::content() const
{
    // Being offline wins over an error and over cards that are already loaded.
    if (!m_network.isConnected())
        return QStringLiteral("offline");
    if (m_discover && m_discover->lastError())
        return QStringLiteral("error");
    if (m_items.count() > 0)
        return QStringLiteral("feed");
    return QStringLiteral("empty");
}

QString DiscoverViewModel::errorText() const
{
    return m_discover && m_discover->lastError() ? *m_discover->lastError() : QString();
}

bool DiscoverViewModel::isLoading() const
{
    return m_discover && m_discover->isLoading();
}

// What the grid shows: the last search result while there is one, else the whole feed
// unless a search is running.
void DiscoverViewModel::publishItems()
{
    // Search results stay in place when the feed changes, since the search is not run again until
    // the text does.
    if (!m_filteredItems.isEmpty())
        m_items.apply(m_filteredItems);
    else if (!m_isSearching && m_discover)
        m_items.apply(m_discover->allFeedItems());
    else
        m_items.apply({});
    emit contentChanged();
}

void DiscoverViewModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
    runSearch();
}

void DiscoverViewModel::runSearch()
{
    // Text of spaces alone ends the search, while m_searchText keeps what was typed.
    const QString query = m_searchText.trimmed();
    if (query.isEmpty() || !m_discover) {
        m_isSearching = false;
        m_filteredItems.clear();
        publishItems();
        return;
    }
    m_isSearching = true;
    // Reports the running search before the call below. Earlier hits stay visible until the new
    // ones replace them; without any, the grid is empty meanwhile.
    publishItems();
    m_filteredItems = m_discover->searchItems(query);
    m_isSearching = false;
    publishItems();
}

void DiscoverViewModel::setDiscoverLanguage(const QString &language)
{
    if (language == m_discoverLanguage)
        return;
    m_discoverLanguage = language;
    emit discoverLanguageChanged();
    // An empty language is kept as the property's value but is neither stored nor loaded.
    if (language.isEmpty() || !m_appSettings || !m_discover)
        return;
    m_appSettings->setDiscoverLanguage(language);
    m_discover->reloadFeeds();
}

QVariantList DiscoverViewModel::languageOptions() const
{
    QVariantList options;
    if (!m_settings)
        return options;
    const QString ui = appLanguage();
    // QMap keeps its keys in ascending order.
    const SettingsService::FeedURLList feeds = m_settings->discoverFeedURLList.value();
    for (auto it = feeds.cbegin(); it != feeds.cend(); ++it) {
        // Each code is named twice: in the app's language and in the language itself.
        options.append(QVariantMap{{QStringLiteral("code"), it.key()},
            {QStringLiteral("name"), LanguageNames::name(it.key(), ui)},
            {QStringLiteral("nativeName"), LanguageNames::name(it.key(), it.key())}});
    }
    return options;
}

void DiscoverViewModel::loadOnAppear()
{
    // At first the member is empty, so a stored language counts as a change and also triggers
    // reloadFeeds(). Later appearances with the same language just call loadFeeds().
    if (m_appSettings)
        setDiscoverLanguage(m_appSettings->discoverLanguage());
    if (m_discover)
        m_discover->loadFeeds();
}

void DiscoverViewModel::refresh()
{
    if (m_discover)
        m_discover->loadFeeds();
}

void DiscoverViewModel::connectionChanged(bool wasConnected)
{
    // Reacts to the step from offline to online only; losing the connection loads nothing.
    if (!wasConnected && m_network.isConnected() && m_discover)
        m_discover->loadFeeds();
}

void DiscoverViewModel::dismissHint()
{
    m_showHint.setValue(false);
    emit showHintChanged();
}

void DiscoverViewModel::loadMore(int row)
{
    // The grid may report a row that the list no longer has, so the range is checked before the
    // item is taken.
    if (m_discover && row >= 0 && row < m_items.count())
        m_discover->loadMoreIfNeeded(m_items.items().at(row));
}
