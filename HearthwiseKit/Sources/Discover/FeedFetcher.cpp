/*
 * Downloads one document per fetch() call and hands back either its body or an error text. Each
 * reply becomes a child of the fetcher, which is how abortAll() finds them. Code that aborts a
 * reply first marks it with a property, and the finished handler reads those marks to choose the
 * outcome.
 */
#include "Discover/FeedFetcher.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

FeedFetcher::FeedFetcher(QNetworkAccessManager *network, QObject *parent)
    : FeedFetcher(network, Limits{}, parent)
{
}

FeedFetcher::FeedFetcher(QNetworkAccessManager *network, Limits limits, QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_limits(limits)
{
}

void FeedFetcher::fetch(const QUrl &url, Completion done)
{
    if (url.scheme() != u"http" && url.scheme() != u"https") {
        // Queued rather than called here, so the caller gets its answer after fetch() has
        // returned, as with a real reply.
        QTimer::singleShot(0, this, [done] { done({{}, QStringLiteral("Unsupported URL scheme")}); });
        return;
    }
    if (!m_network) {
        QTimer::singleShot(0, this, [done] { done({{}, QStringLiteral("No network access")}); });
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(m_limits.maxRedirects);
    request.setTransferTimeout(m_limits.timeoutMs);
    request.setRawHeader("Accept", "application/rss+xml, application/atom+xml, application/xml, text/xml, */*;q=0.5");
    QNetworkReply *reply = m_network->get(request);
    reply->setParent(this);
    // The transfer time-out only counts silence; a feed that trickles forever is cut
    // by this overall deadline.
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [reply] { reply->setProperty("overDeadline", true); reply->abort(); });
    deadline->start(m_limits.timeoutMs);
    // Copied now, so a later setLimits() does not change a fetch already running.
    const qint64 maxBytes = m_limits.maxBytes;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64 total) {
        // `total` is the announced size, so a document that declares too much is stopped early; it
        // is -1 when unknown, and then the received count decides.
        if (received > maxBytes || total > maxBytes) {
            // abort() emits finished() before it returns, so the mark must be set first.
            reply->setProperty("overSize", true);
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [reply, done] {
        reply->deleteLater();
        if (reply->property("cancelled").toBool())
            return;
        Result result;
        // The marks are tested before error(), because an aborted reply also reports an error,
        // which would hide the real reason.
        if (reply->property("overSize").toBool())
            result.error = QStringLiteral("Feed is too large");
        else if (reply->property("overDeadline").toBool())
            result.error = QStringLiteral("Timeout");
        else if (reply->error() != QNetworkReply::NoError)
            result.error = reply->errorString();
        else
            result.body = reply->readAll();
        done(result);
    });
}

void FeedFetcher::abortAll()
{
    for (QNetworkReply *reply : findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly)) {
        reply->setProperty("cancelled", true);
        reply->abort();
    }
}
