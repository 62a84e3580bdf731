#pragma once

#include "Discover/DiscoverFeedItem.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class FeedFetcher;
class QNetworkAccessManager;
class SettingsService;

// The Discover feeds: every feed of the chosen language is fetched at once, the
// entries are merged (newest first, one per id) and paged in ten at a time.
//
// Loads are single-flight: loadFeeds() while a load runs joins that load. A reload
// empties everything and starts a new load whose results replace the old one's; the
// older load's replies are dropped, so nothing is duplicated and `isLoading` stays
// true until the newest load ends.
class DiscoverService : public QObject
{
    Q_OBJECT

public:
    // The feed addresses for a language code, and the user's chosen language code
    // (empty while none is chosen: "en" is used then).
    using FeedListProvider = std::function<QStringList(const QString &language)>;
    using LanguageProvider = std::function<QString()>;

    static constexpr int pageSize = 10;

    DiscoverService(FeedListProvider feeds, LanguageProvider language, QNetworkAccessManager *network,
                    QObject *parent = nullptr);
    // The feeds of the remote setting `discoverFeedURLList`, which `settings` keeps current.
    DiscoverService(const SettingsService &settings, LanguageProvider language, QNetworkAccessManager *network,
                    QObject *parent = nullptr);
    static FeedListProvider feedsFrom(const SettingsService &settings);
    ~DiscoverService() override;

    const QList<DiscoverFeedItem> &allFeedItems() const { return m_shown; }
    bool isLoading() const { return m_isLoading; }
    // Cleared when a load starts. Feeds that fail are skipped, so no path sets a text.
    const std::optional<QString> &lastError() const { return m_lastError; }

    void loadFeeds();
    void loadMoreIfNeeded(const std::optional<DiscoverFeedItem> &currentItem);
    void reloadFeeds();
    QList<DiscoverFeedItem> searchItems(const QString &query) const;

    // For tests and callers that build their own limits.
    FeedFetcher &fetcher() { return *m_fetcher; }

signals:
    void allFeedItemsChanged();
    void isLoadingChanged(bool isLoading);
    void lastErrorChanged();
    void loadFinished();

private:
    void finishLoad();
    QList<DiscoverFeedItem> mergedEntries() const;
    QList<DiscoverFeedItem> entriesNotShown() const;
    void setLoading(bool loading);

    FeedListProvider m_feeds;
    LanguageProvider m_language;
    FeedFetcher *m_fetcher;
    QHash<QString, QList<DiscoverFeedItem>> m_parsedFeeds; // by feed address
    QList<DiscoverFeedItem> m_held;                        // every entry, in the service's order
    QList<DiscoverFeedItem> m_shown;
    bool m_isLoading = false;
    bool m_inFlight = false;
    int m_pending = 0;
    quint64 m_generation = 0;
    std::optional<QString> m_lastError;
};
