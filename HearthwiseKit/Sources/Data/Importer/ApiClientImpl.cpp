/*
 * Loads web pages and pictures on a private thread and hands each result back through a future. A
 * load is queued to the Worker, whose network manager, replies and timers live on that thread. A
 * page at a mobile address first passes through a probe of the desktop address; get() then does
 * the download. Limits on time, content type and size end a reply early by noting a cause and
 * aborting it, and the finished handler turns the cause, the network error or the body into the
 * load's one result.
 */
#include "Data/Importer/ApiClientImpl.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPromise>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

// Sites serve a reduced page, or none, to clients that do not look like a browser.
const QByteArray userAgent = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
                             "Chrome/124.0 Safari/537.36";

// QUrl keeps schemes in lower case, so a plain comparison also covers addresses typed in capitals.
bool isWebUrl(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

// "m.example.com" gives "example.com"; other hosts give nothing.
QUrl withoutMobileLabel(const QUrl &url)
{
    const QString host = url.host();
    // Two dots are needed so that a name with a dot remains after the cut: "m.com" has only one
    // and is left as it is.
    if (!host.startsWith(QLatin1String("m.")) || host.count(u'.') < 2)
        return {};
    QUrl desktop = url;
    desktop.setHost(host.mid(2));
    return desktop;
}

// Finds the charset among the parameters after the type. For text/html; Charset="UTF-8" the second
// part is trimmed, matched without regard to case, cut after its first 8 characters and stripped
// of quotes, giving UTF-8. An empty result means that none was declared.
QByteArray charsetOf(const QByteArray &contentType)
{
    for (const QByteArray &part : contentType.split(';')) {
        const QByteArray trimmed = part.trimmed();
        if (trimmed.toLower().startsWith("charset="))
            return trimmed.mid(8).trimmed().replace('"', "").replace('\'', "");
    }
    return {};
}

bool acceptable(const QByteArray &contentType, ApiClientImpl::Expect expect)
{
    const QByteArray type = contentType.split(';').first().trimmed().toLower();
    // With no declared type there is nothing to judge by, so the body is let through.
    if (type.isEmpty())
        return true;
    if (expect == ApiClientImpl::Expect::picture)
        return type.startsWith("image/") || type == "application/octet-stream";
    // The looser test for "html" also admits application/xhtml+xml, which the Accept header asks
    // for.
    return type.contains("html") || type == "text/plain" || type == "application/xml" || type == "text/xml";
}

QNetworkRequest requestFor(const QUrl &url, int maxRedirects, ApiClientImpl::Expect expect)
{
    QNetworkRequest request(url);
    // Under this policy a redirect from https to http is not followed, while one from http to
    // https is.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(maxRedirects);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    request.setRawHeader("Accept", expect == ApiClientImpl::Expect::page
            ? "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"
            : "image/avif,image/webp,image/png,image/jpeg,image/*;q=0.8");
    return request;
}

ImportError errorFor(QNetworkReply *reply)
{
    // User name and password are left out so that they do not end up in error texts.
    const QString where = reply->request().url().toString(QUrl::RemoveUserInfo);
    // Reads as 0 when no HTTP answer arrived, such as after a failed host look-up; the suffix is
    // then omitted.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString detail = where + QStringLiteral(": ") + reply->errorString();
    if (status > 0)
        detail += QStringLiteral(" (HTTP %1)").arg(status);
    return ImportError(ImportError::Kind::network, detail);
}

} // namespace

// Runs on the loader's thread and owns its network access manager.
class ApiClientImpl::Worker : public QObject
{
public:
    Worker(Limits limits, ManagerFactory factory) : m_limits(limits), m_factory(std::move(factory)) {}

    void load(const QUrl &url, Expect expect, std::shared_ptr<QPromise<Result>> promise)
    {
        if (!isWebUrl(url)) {
            finish(*promise, ImportError(ImportError::Kind::unsupportedUrl, url.toString(QUrl::RemoveUserInfo)));
            return;
        }
        // Pictures get an empty address here, which sends them straight to get() without a probe.
        const QUrl desktop = expect == Expect::page ? withoutMobileLabel(url) : QUrl();
        if (desktop.isEmpty()) {
            get(url, expect, std::move(promise));
            return;
        }
        probe(url, desktop, std::move(promise));
    }

private:
    static void finish(QPromise<Result> &promise, Result result)
    {
        // The order matters: a future that is already finished accepts no result.
        promise.addResult(std::move(result));
        promise.finish();
    }

    QNetworkAccessManager &manager()
    {
        // Created on first use and not in the constructor, which runs on the caller's thread: a
        // network manager must be used on the thread it belongs to, and load() runs on the
        // worker's.
        if (!m_manager)
            m_manager = m_factory ? m_factory() : std::make_unique<QNetworkAccessManager>();
        return *m_manager;
    }

    // Asks the address without "m." first; it is used when it answers 200.
    void probe(const QUrl &mobile, const QUrl &desktop, std::shared_ptr<QPromise<Result>> promise)
    {
        // HEAD brings no body, so trying the desktop address costs little when it turns out not to
        // exist.
        QNetworkReply *reply = manager().head(requestFor(desktop, m_limits.maxRedirects, Expect::page));
        reply->setParent(this);
        auto *timer = new QTimer(reply);
        timer->setSingleShot(true);
        // Aborting makes the reply finish with an error, so a slow desktop site leads to the
        // mobile address by the same path as a failed one.
        connect(timer, &QTimer::timeout, reply, &QNetworkReply::abort);
        timer->start(m_limits.mobileProbeTimeoutMs);
        connect(reply, &QNetworkReply::finished, this, [this, reply, mobile, desktop, promise] {
            reply->deleteLater();
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const bool answered = reply->error() == QNetworkReply::NoError && status == 200;
            get(answered ? desktop : mobile, Expect::page, promise);
        });
    }

    void get(const QUrl &url, Expect expect, std::shared_ptr<QPromise<Result>> promise)
    {
        QNetworkReply *reply = manager().get(requestFor(url, m_limits.maxRedirects, expect));
        reply->setParent(this);
        // Why the load was cut short, if it was; the reply then only reports "aborted".
        auto cause = std::make_shared<std::optional<ImportError>>();
        // The cause is stored before abort(), because abort() emits finished and that handler
        // reads it. The first cause is kept if a second limit is hit.
        auto stop = [reply, cause](ImportError error) {
            if (!*cause)
                *cause = std::move(error);
            reply->abort();
        };
        auto *timer = new QTimer(reply);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, reply, [stop, url, this] {
            stop(ImportError(ImportError::Kind::timedOut,
                QStringLiteral("%1: no complete answer in %2 ms").arg(url.toString(QUrl::RemoveUserInfo)).arg(m_limits.pageTimeoutMs)));
        });
        // Limits the whole transfer, not the pauses within it. A probe has its own timer, so a
        // mobile page can take up to both times together.
        timer->start(m_limits.pageTimeoutMs);
        connect(reply, &QNetworkReply::metaDataChanged, reply, [this, reply, stop, expect] {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (status >= 300 && status < 400)
                return; // a redirect being followed
            const QByteArray type = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
            const QString where = reply->url().toString(QUrl::RemoveUserInfo);
            // Error statuses skip the type test, so that a 404 with an odd type is reported as
            // HTTP 404 and not as a wrong type.
            if (status < 400 && !acceptable(type, expect))
                stop(ImportError(ImportError::Kind::notHtml, where + QStringLiteral(": ") + QString::fromLatin1(type)));
            else if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > m_limits.maxBytes)
                stop(ImportError(ImportError::Kind::tooLarge, where + QStringLiteral(": declared length too large")));
        });
        // Counts what really arrives, since a missing length header reads as 0 and passes the
        // check above.
        connect(reply, &QNetworkReply::downloadProgress, reply, [this, reply, stop](qint64 received, qint64) {
            if (received > m_limits.maxBytes)
                stop(ImportError(ImportError::Kind::tooLarge,
                    reply->url().toString(QUrl::RemoveUserInfo) + QStringLiteral(": more than %1 bytes").arg(m_limits.maxBytes)));
        });
        connect(reply, &QNetworkReply::finished, this, [reply, cause, promise] {
            reply->deleteLater();
            // Tested first because an aborted reply also carries an error, which would hide the
            // real reason.
            if (*cause) {
                finish(*promise, **cause);
                return;
            }
            if (reply->error() != QNetworkReply::NoError) {
                finish(*promise, errorFor(reply));
                return;
            }
            const QByteArray type = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
            // The reply's address is the one reached after redirects, which may differ from the
            // one asked for.
            finish(*promise, Response{reply->url(), reply->readAll(), charsetOf(type), type});
        });
    }

    Limits m_limits;
    ManagerFactory m_factory;
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

ApiClientImpl::ApiClientImpl() : ApiClientImpl(Limits()) {}

ApiClientImpl::ApiClientImpl(Limits limits, ManagerFactory factory)
    : m_limits(limits), m_thread(std::make_unique<QThread>())
{
    m_thread->setObjectName(QStringLiteral("ApiClientImpl"));
    // Made without a parent, as Qt does not move an object that has one to another thread.
    m_worker = new Worker(limits, std::move(factory));
    m_worker->moveToThread(m_thread.get());
    // Ties the worker's deletion to the end of its thread, so that the manager is destroyed on the
    // thread that used it.
    QObject::connect(m_thread.get(), &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
}

ApiClientImpl::~ApiClientImpl()
{
    // Replies still running are aborted with their manager; their promises
    // end without a result, which waiting callers see as a cancelled future.
    m_thread->quit();
    // A QThread must not be destroyed while it is still running.
    m_thread->wait();
}

QFuture<ApiClientImpl::Result> ApiClientImpl::loadPage(const QUrl &url) { return start(url, Expect::page); }

QFuture<ApiClientImpl::Result> ApiClientImpl::loadPicture(const QUrl &url) { return start(url, Expect::picture); }

QFuture<ApiClientImpl::Result> ApiClientImpl::start(const QUrl &url, Expect expect)
{
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    // The queued call takes the load to the worker's thread and lets the caller go on at once. The
    // lambda shares the promise, which keeps it alive until the load ends.
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, url, expect, promise] {
        worker->load(url, expect, promise);
    }, Qt::QueuedConnection);
    return future;
}
