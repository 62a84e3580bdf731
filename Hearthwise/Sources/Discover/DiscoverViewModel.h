#pragma once

#include "FeedItemListModel.h"

#include "Settings/UserDefault.h"
#include "Utilities/NetworkMonitor.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class AppSettings;
class DiscoverService;
class SettingsService;

// The Discover screen's state: what it shows (offline, an error, the feed or the empty
// state), the cards, the search, the feed language and the hint card. The service
// does the loading; this only asks for loads and follows what the service publishes.
class DiscoverViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString content READ content NOTIFY contentChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY contentChanged)
    Q_PROPERTY(FeedItemListModel *items READ items CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY contentChanged)
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY contentChanged)
    Q_PROPERTY(bool showHint READ showHint NOTIFY showHintChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QString discoverLanguage READ discoverLanguage WRITE setDiscoverLanguage NOTIFY discoverLanguageChanged)
    // Each: {"code", "name" (in the app's language), "nativeName"}, sorted by code.
    Q_PROPERTY(QVariantList languageOptions READ languageOptions NOTIFY languageOptionsChanged)
    Q_PROPERTY(NetworkMonitor *network READ network CONSTANT)

public:
    explicit DiscoverViewModel(QObject *parent = nullptr);
    // For tests: the services to use instead of the registered ones.
    DiscoverViewModel(DiscoverService *discover, AppSettings *appSettings, SettingsService *settings,
        QObject *parent = nullptr);
    ~DiscoverViewModel() override;

    // "offline", "error", "feed" or "empty": the first that applies.
    QString content() const;
    QString errorText() const;
    FeedItemListModel *items() { return &m_items; }
    bool isLoading() const;
    bool isSearching() const { return m_isSearching; }
    bool showHint() const { return m_showHint.value(); }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    QString discoverLanguage() const { return m_discoverLanguage; }
    void setDiscoverLanguage(const QString &language);
    QVariantList languageOptions() const;
    NetworkMonitor *network() { return &m_network; }

    // The screen came on screen: take the stored language and load.
    Q_INVOKABLE void loadOnAppear();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void dismissHint();
    // A card came on screen.
    Q_INVOKABLE void loadMore(int row);

signals:
    void contentChanged();
    void showHintChanged();
    void searchTextChanged();
    void discoverLanguageChanged();
    void languageOptionsChanged();

private:
    void connectServices();
    void connectionChanged(bool wasConnected);
    void runSearch();
    void publishItems();

    QPointer<DiscoverService> m_discover;
    QPointer<AppSettings> m_appSettings;
    SettingsService *m_settings = nullptr;
    std::shared_ptr<void> m_keepAlive; // the registered services, while this screen lives
    NetworkMonitor m_network;
    bool m_wasConnected = true;
    UserDefault<bool> m_showHint;
    FeedItemListModel m_items;
    QString m_searchText;
    QString m_discoverLanguage;
    QList<DiscoverFeedItem> m_filteredItems;
    bool m_isSearching = false;
};
