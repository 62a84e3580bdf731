/*
 * Fetches the feeds of one language together, merges their entries into one date-ordered list and
 * hands that list out a page at a time. loadFeeds() starts one fetch per address; a successful
 * reply stores its parsed entries, each reply counts m_pending down, and the last one runs
 * finishLoad(), which rebuilds m_held and updates m_shown. Paging and search then work from these
 * two lists without touching the network. m_held is what the feeds offer and m_shown what has been
 * handed out so far, so the two can differ in order and content.
 */
#include "Discover/DiscoverService.h"

#include "Discover/FeedFetcher.h"
#include "Discover/FeedParser.h"
#include "Settings/SettingsService.h"

#include <QUrl>

#include <algorithm>

namespace {

QSet<QString> idsOf(const QList<DiscoverFeedItem> &items)
{
    QSet<QString> ids;
    for (const DiscoverFeedItem &item : items)
        ids.insert(item.id);
    return ids;
}

} // namespace

DiscoverService::DiscoverService(FeedListProvider feeds, LanguageProvider language, QNetworkAccessManager *network,
                                 QObject *parent)
    : QObject(parent)
    , m_feeds(std::move(feeds))
    , m_language(std::move(language))
    , m_fetcher(new FeedFetcher(network, this))
{
}

DiscoverService::DiscoverService(const SettingsService &settings, LanguageProvider language,
                                 QNetworkAccessManager *network, QObject *parent)
    : DiscoverService(feedsFrom(settings), std::move(language), network, parent)
{
}

DiscoverService::FeedListProvider DiscoverService::feedsFrom(const SettingsService &settings)
{
    // The lambda holds `settings` by reference, so the settings object has to outlive the service.
    // The list is read anew at each load, which lets a changed setting take effect at the next
    // one.
    return [&settings](const QString &language) {
        QStringList addresses;
        for (const QUrl &url : settings.discoverFeedURLList.value().value(language))
            addresses << url.toString();
        return addresses;
    };
}

DiscoverService::~DiscoverService()
{
    // The fetcher is a child object and would go only in the QObject destructor, after the members
    // here are gone. Aborting now marks its replies as cancelled, so their completions do not run
    // against a half-destroyed service.
    m_fetcher->abortAll();
}

void DiscoverService::loadFeeds()
{
    if (m_inFlight)
        return; // the running load answers this call too
    m_inFlight = true;
    setLoading(true);
    if (m_lastError) {
        m_lastError.reset();
        emit lastErrorChanged();
    }
    QString language = m_language ? m_language() : QString();
    if (language.isEmpty())
        language = QStringLiteral("en");
    const QStringList addresses = m_feeds ? m_feeds(language) : QStringList();
    // Set to the full count before the first fetch, so the load ends only when each address has
    // answered, failed ones included. With no addresses no reply would come, hence the direct
    // finishLoad() below.
    m_pending = int(addresses.size());
    if (m_pending == 0) {
        finishLoad();
        return;
    }
    const quint64 generation = m_generation;
    for (const QString &address : addresses) {
        const QUrl url(address);
        m_fetcher->fetch(url, [this, generation, address, url](const FeedFetcher::Result &result) {
            if (generation != m_generation)
                return;
            // A feed that fails keeps what it showed before and does not fail the others.
            if (result.error.isEmpty())
                m_parsedFeeds.insert(address, FeedParser::parse(result.body, url).items);
            if (--m_pending == 0)
                finishLoad();
        });
    }
}

void DiscoverService::reloadFeeds()
{
    // Raised first so that completions of the old load fail the generation test in loadFeeds().
    // abortAll() silences replies, but a failure that fetch() has queued on a timer can still
    // arrive; without the test it would lower the new load's m_pending and end that load early.
    ++m_generation;
    m_fetcher->abortAll();
    m_inFlight = false;
    m_parsedFeeds.clear();
    m_held.clear();
    if (!m_shown.isEmpty()) {
        m_shown.clear();
        emit allFeedItemsChanged();
    }
    loadFeeds();
}

void DiscoverService::finishLoad()
{
    // Taken before m_held is replaced: an entry is new only if neither list had it. Suppose 25
    // entries are held and 10 shown, and a load brings 2 more: those 2 go on top, giving 12 shown,
    // while the 15 already waiting stay for loadMoreIfNeeded().
    const QSet<QString> knownIds = idsOf(m_held) | idsOf(m_shown);
    m_held = mergedEntries();
    if (m_shown.isEmpty()) {
        m_shown = m_held.mid(0, pageSize);
    } else {
        QList<DiscoverFeedItem> fresh;
        for (const DiscoverFeedItem &item : std::as_const(m_held)) {
            if (!knownIds.contains(item.id))
                fresh.append(item);
        }
        m_shown = fresh + m_shown;
    }
    m_inFlight = false;
    emit allFeedItemsChanged();
    setLoading(false);
    emit loadFinished();
}

QList<DiscoverFeedItem> DiscoverService::mergedEntries() const
{
    QList<DiscoverFeedItem> merged;
    QSet<QString> seen;
    // Feeds in a fixed order so that equal dates give the same order on every load.
    QStringList addresses = m_parsedFeeds.keys();
    addresses.sort();
    for (const QString &address : std::as_const(addresses)) {
        for (const DiscoverFeedItem &item : m_parsedFeeds.value(address)) {
            // An id that several feeds carry is kept from the address that sorts first.
            if (!seen.contains(item.id)) {
                seen.insert(item.id);
                merged.append(item);
            }
        }
    }
    std::stable_sort(merged.begin(), merged.end(), [](const DiscoverFeedItem &a, const DiscoverFeedItem &b) {
        // Undated entries go last.
        if (a.pubDate.isValid() != b.pubDate.isValid())
            return a.pubDate.isValid();
        return a.pubDate > b.pubDate;
    });
    return merged;
}

QList<DiscoverFeedItem> DiscoverService::entriesNotShown() const
{
    // Compared by id and not by position, because m_shown stops being a prefix of m_held once
    // fresh entries are put on top.
    const QSet<QString> shown = idsOf(m_shown);
    QList<DiscoverFeedItem> rest;
    for (const DiscoverFeedItem &item : m_held) {
        if (!shown.contains(item.id))
            rest.append(item);
    }
    return rest;
}

void DiscoverService::loadMoreIfNeeded(const std::optional<DiscoverFeedItem> &currentItem)
{
    if (!currentItem)
        return;
    const auto found = std::find_if(m_shown.cbegin(), m_shown.cend(),
                                    [&](const DiscoverFeedItem &item) { return item.id == currentItem->id; });
    if (found == m_shown.cend())
        return;
    const qsizetype position = found - m_shown.cbegin();
    // The last five shown entries trigger paging: with 10 shown the threshold is 5, so positions 5
    // to 9 bring the next page. With five or fewer shown, each position does.
    const qsizetype threshold = m_shown.size() <= 4 ? 0 : m_shown.size() - 5;
    if (position < threshold)
        return;
    const QList<DiscoverFeedItem> next = entriesNotShown().mid(0, pageSize);
    if (next.isEmpty())
        return;
    m_shown.append(next);
    emit allFeedItemsChanged();
}

QList<DiscoverFeedItem> DiscoverService::searchItems(const QString &query) const
{
    const QString needle = query.trimmed().toLower();
    if (needle.isEmpty())
        return m_shown;
    // The service's order: the entries paged in, then the held ones not shown yet.
    QList<DiscoverFeedItem> found;
    for (const DiscoverFeedItem &item : m_shown + entriesNotShown()) {
        if (item.title.toLower().contains(needle) || item.source.toLower().contains(needle))
            found.append(item);
    }
    return found;
}

void DiscoverService::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged(loading);
}
