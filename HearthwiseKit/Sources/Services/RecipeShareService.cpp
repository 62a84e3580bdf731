/*
 * Publishes and withdraws shared recipes over HTTP. Both operations build an address with
 * endpoint, hand it to send and finish in the reply's finished handler, where the answer becomes a
 * result or an error. Failures found before anything is sent are also reported from the event
 * loop, so a caller's completion does not run inside its own call. The service object is the
 * context of each callback, so destroying it cancels the completions still waiting.
 */
#include "Services/RecipeShareService.h"

#include "Coding/JsonWriter.h"
#include "Logging/ProgramLoggers.h"
#include "Model/Recipe.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

const Scrivano::Category shareCategory("RecipeShare");

// Both tests are needed: a transfer can break off after a 200 status has arrived, and the status
// reads as 0 when no response came at all.
bool succeeded(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

// Looks at the status alone, because Qt reports 404 and 410 as reply errors too. For the same
// reason unshare has to ask this before succeeded, or a vanished link would count as a failure.
bool isGone(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status == 404 || status == 410;
}

// A zero timer runs the completion on a later turn of the event loop, after the calling method has
// returned, which matches the timing of a real reply. If the context is destroyed first, the
// timer's callback is dropped.
template <typename Completion, typename Value>
void completeLater(QObject *context, Completion done, Value value)
{
    QTimer::singleShot(0, context, [done = std::move(done), value] { done(value); });
}

} // namespace

RecipeShareService::RecipeShareService(RecipeShareConfiguration configuration, QNetworkAccessManager *session,
                                       QObject *parent)
    : QObject(parent)
    , m_configuration(std::move(configuration))
    , m_session(session)
{
}

QString RecipeShareService::errorText(Error error)
{
    switch (error) {
    case Error::encodingFailed:
        return QStringLiteral("encodingFailed");
    case Error::networkFailure:
        return QStringLiteral("networkFailure");
    case Error::decodingFailed:
        return QStringLiteral("decodingFailed");
    }
    return {};
}

// Gives nothing without a base address or once the network manager has been destroyed. A base path
// of "/v1" and the path "shares" make "/v1/shares", with or without a slash at the end of the
// base.
std::optional<QUrl> RecipeShareService::endpoint(const QString &path) const
{
    if (!m_configuration.apiBaseURL() || !m_session)
        return std::nullopt;
    QUrl url = *m_configuration.apiBaseURL();
    QString basePath = url.path(QUrl::FullyEncoded);
    if (!basePath.endsWith(u'/'))
        basePath += u'/';
    // The path is already percent-encoded, and tolerant mode keeps it so: "a%2Fb" stays one
    // segment. Decoded mode would encode the percent sign a second time.
    url.setPath(basePath + path, QUrl::TolerantMode);
    return url;
}

QNetworkReply *RecipeShareService::send(const QByteArray &verb, const QUrl &url, const QByteArray &body)
{
    QNetworkRequest request(url);
    // A stalled transfer is aborted and still emits finished, so the completion runs with a
    // network failure instead of waiting for ever.
    request.setTransferTimeout(timeoutMs);
    // Redirects are followed, but not from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("Accept", "application/json");
    QNetworkReply *reply = body.isEmpty() ? m_session->sendCustomRequest(request, verb)
                                          : m_session->sendCustomRequest(request, verb, body);
    return reply;
}

void RecipeShareService::share(const Recipe &recipe, const std::optional<QDateTime> &expiresAt,
                               const std::optional<ShareTTL> &ttl, ShareCompletion done)
{
    JsonWriter writer;
    writer.beginObject();
    writer.key(QStringLiteral("recipe"));
    recipe.encode(writer);
    if (ttl)
        writer.key(QStringLiteral("ttl")).writeString(ttl->rawValue());
    // An invalid date is left out, just like an absent one. The conversion to UTC gives the text
    // its final "Z", and fractions of a second are lost.
    if (expiresAt && expiresAt->isValid())
        writer.key(QStringLiteral("expiresAt")).writeString(expiresAt->toUTC().toString(Qt::ISODate));
    writer.endObject();
    // Checked before the address, so a recipe that cannot be encoded gives encodingFailed even
    // when no service is configured.
    if (writer.failed()) {
        ProgramLoggers::kit().error("Share recipe: the recipe could not be encoded", shareCategory);
        completeLater(this, std::move(done), ShareResult(Error::encodingFailed));
        return;
    }
    const std::optional<QUrl> url = endpoint(QStringLiteral("shares"));
    if (!url) {
        ProgramLoggers::kit().error("Share recipe: no share service is configured", shareCategory);
        completeLater(this, std::move(done), ShareResult(Error::networkFailure));
        return;
    }
    QNetworkReply *reply = send("POST", *url, writer.json());
    // The reply is released with deleteLater because this handler runs inside the reply's own
    // signal, and its body is still read further down.
    connect(reply, &QNetworkReply::finished, this, [this, reply, done = std::move(done)] {
        reply->deleteLater();
        if (!succeeded(reply)) {
            logFailure("Share recipe", reply);
            done(Error::networkFailure);
            return;
        }
        done(decodeResponse(reply->readAll()));
    });
}

void RecipeShareService::unshare(const QString &slug, UnshareCompletion done)
{
    // The slug is the server's text: encoded so that it can only name one share.
    const QString encodedSlug = QString::fromLatin1(QUrl::toPercentEncoding(slug));
    // An empty slug is refused here, since "shares/" alone would not name a single share. A slug
    // of "a/b" becomes "shares/a%2Fb".
    const std::optional<QUrl> url = slug.isEmpty() ? std::nullopt : endpoint(QStringLiteral("shares/") + encodedSlug);
    if (!url) {
        ProgramLoggers::kit().error("Unshare recipe: no share service is configured or no slug", shareCategory);
        completeLater(this, std::move(done), std::optional<Error>(Error::networkFailure));
        return;
    }
    QNetworkReply *reply = send("DELETE", *url, {});
    connect(reply, &QNetworkReply::finished, this, [this, reply, done = std::move(done)] {
        reply->deleteLater();
        // A link the service no longer knows (expired, or removed from another device)
        // is as withdrawn as the user asked: nobody can open it any more.
        if (isGone(reply)) {
            ProgramLoggers::kit().info("Unshare recipe: the service no longer knows the link", shareCategory);
            done(std::nullopt);
            return;
        }
        if (!succeeded(reply)) {
            logFailure("Unshare recipe", reply);
            done(Error::networkFailure);
            return;
        }
        done(std::nullopt);
    });
}

// Accepts an answer only as a whole: a missing slug, an unacceptable link or an unreadable expiry
// rejects everything, so callers never receive a partly filled response.
RecipeShareService::ShareResult RecipeShareService::decodeResponse(const QByteArray &body) const
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return Error::decodingFailed;
    const QJsonObject object = document.object();
    RecipeShareResponse response;
    response.slug = object.value(u"slug").toString();
    if (response.slug.isEmpty())
        return Error::decodingFailed;
    // A string is taken as it is, and an absent link is built from the public base. Another type,
    // null included, leaves the address empty, which the check below turns into decodingFailed.
    const QJsonValue shareURL = object.value(u"shareURL");
    if (shareURL.isString()) {
        response.shareURL = QUrl(shareURL.toString(), QUrl::StrictMode);
    } else if (shareURL.isUndefined() && m_configuration.publicBaseURL()) {
        // Path and slug are joined in decoded form, so a "?" in the slug is encoded and does not
        // start a query. A base path of "/r" and the slug "abc" give "/r/abc".
        QUrl page = *m_configuration.publicBaseURL();
        QString path = page.path();
        if (!path.endsWith(u'/'))
            path += u'/';
        page.setPath(path + response.slug);
        response.shareURL = page;
    }
    // Covers links from the server as well as built ones, and also the case where there is no
    // public base to build from.
    if (!m_configuration.isAcceptable(response.shareURL))
        return Error::decodingFailed;
    // Absent and null both mean no expiry. Text is normalised to UTC, so
    // "2027-01-02T12:00:00+02:00" is kept as 10:00 UTC; a number or unreadable text is an error,
    // so that a link with a limit is not shown as unlimited.
    const QJsonValue expires = object.value(u"expiresAt");
    if (expires.isString()) {
        const QDateTime date = QDateTime::fromString(expires.toString(), Qt::ISODateWithMs);
        if (!date.isValid())
            return Error::decodingFailed;
        response.expiresAt = date.toUTC();
    } else if (!expires.isUndefined() && !expires.isNull()) {
        return Error::decodingFailed;
    }
    return response;
}

void RecipeShareService::logFailure(const char *operation, QNetworkReply *reply) const
{
    // The address and status only: request bodies hold the user's recipe.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    ProgramLoggers::kit().error(std::string(operation) + " failed: HTTP " + std::to_string(status) + ", "
                                    + reply->errorString().toStdString(),
                                shareCategory);
}
