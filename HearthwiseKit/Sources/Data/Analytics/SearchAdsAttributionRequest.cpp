/*
 * Posts the attribution token once and turns whatever comes back into either a map of facts or a
 * Failure. send() creates the object and queues start(), which posts and leaves the reply to
 * finish(); that passes status and body to read(). Both start() and finish() end in complete(),
 * which calls the completion and then has the object delete itself, so no caller owns it.
 */
#include "Data/Analytics/SearchAdsAttributionRequest.h"

#include "Environment/AppEnvironment.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

SearchAdsAttributionRequest::SearchAdsAttributionRequest(QUrl endpoint, QByteArray token, Completion completion,
                                                         std::chrono::milliseconds timeout)
    : m_endpoint(std::move(endpoint)), m_token(std::move(token)), m_completion(std::move(completion)), m_timeout(timeout)
{
}

void SearchAdsAttributionRequest::send(const QUrl &endpoint, const QByteArray &token, Completion completion,
                                       std::chrono::milliseconds timeout)
{
    // Created without a parent, because moveToThread() refuses an object that has one.
    auto *request = new SearchAdsAttributionRequest(endpoint, token, std::move(completion), timeout);
    // Network replies need an event loop: the application's thread has one.
    if (QCoreApplication *application = QCoreApplication::instance())
        request->moveToThread(application->thread());
    // Queued even when the caller is already on the application's thread, so the completion cannot
    // run inside send(), and the network objects are created on the thread that will serve them.
    QMetaObject::invokeMethod(request, &SearchAdsAttributionRequest::start, Qt::QueuedConnection);
}

void SearchAdsAttributionRequest::start()
{
    const bool secure = m_endpoint.scheme() == QLatin1String("https");
    const bool localTest = m_endpoint.scheme() == QLatin1String("http") && AppEnvironment::configuration().isTesting();
    // Checked before any network object exists, so a refused endpoint ends here without the token
    // being posted.
    if (!m_endpoint.isValid() || m_endpoint.host().isEmpty() || !(secure || localTest)) {
        complete(Failure{Failure::transport, QStringLiteral("The attribution endpoint \"%1\" is not an https URL.")
                                                 .arg(m_endpoint.toString())});
        return;
    }
    QNetworkRequest request(m_endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain"));
    request.setTransferTimeout(int(m_timeout.count()));
    // The manager is a child of this request and the reply a child of the manager, so both are
    // freed with the request.
    auto *network = new QNetworkAccessManager(this);
    QNetworkReply *reply = network->post(request, m_token);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

void SearchAdsAttributionRequest::finish(QNetworkReply *reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // An HTTP error status is an answer to read, not a transport failure.
    if (reply->error() != QNetworkReply::NoError && !status.isValid()) {
        complete(Failure{Failure::transport, reply->errorString()});
        return;
    }
    complete(read(status.isValid() ? std::optional<int>(status.toInt()) : std::nullopt, reply->readAll()));
}

void SearchAdsAttributionRequest::complete(const Result &result)
{
    m_completion(result);
    // Deferred, because this can run inside the reply's own finished signal and the reply is
    // destroyed along with this object.
    deleteLater();
}

SearchAdsAttributionRequest::Result SearchAdsAttributionRequest::read(std::optional<int> httpStatus, const QByteArray &body)
{
    // An empty optional also compares unequal to 200, so an answer without a status ends here as
    // "none".
    if (httpStatus != 200)
        return Failure{Failure::resourceUnavailable,
                       QStringLiteral("The requested resource is unavailable (HTTP status %1).")
                           .arg(httpStatus ? QString::number(*httpStatus) : QStringLiteral("none"))};
    if (body.isEmpty())
        return Failure{Failure::zeroByteResource, QStringLiteral("The attribution service answered with no data.")};
    // Parsed as a fragment first, so that a valid JSON value that is not an object
    // is told apart from text that is no JSON at all.
    QJsonParseError error;
    // The brackets make any JSON value an array element: 5 becomes [5], parses, and is turned down
    // below as no object. The size check catches what only parses because of the brackets: 1,2
    // becomes an array of two, and a body of blanks an empty one.
    const QJsonDocument document = QJsonDocument::fromJson("[" + body + "]", &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        return Failure{Failure::jsonParsing,
                       QStringLiteral("The attribution answer is not valid JSON: %1.").arg(error.errorString())};
    const QJsonValue value = document.array().first();
    if (!value.isObject())
        return Failure{Failure::cannotParseResponse, QStringLiteral("The attribution answer is not a JSON object.")};
    return value.toObject().toVariantMap();
}
