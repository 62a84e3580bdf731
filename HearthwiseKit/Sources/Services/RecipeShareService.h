#pragma once

#include "Model/ShareTTL.h"
#include "Services/RecipeShareConfiguration.h"
#include "Services/RecipeShareResponse.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <variant>

class QNetworkAccessManager;
class QNetworkReply;
struct Recipe;

// The client of the recipe-sharing web service, which publishes a recipe as a public
// page behind a short slug.
//
// Wire format (JSON over https, UTF-8):
//   publish:  POST <api base>/shares
//             {"recipe": <the recipe's coded form, pictures included as Base64>,
//              "ttl": "day" | "week" | "month"        (omitted when none is chosen),
//              "expiresAt": "2027-01-02T10:00:00Z"    (omitted when none is given)}
//             answer 2xx: {"slug": "...", "shareURL": "https://...",
//                          "expiresAt": "..." (optional; absent: no expiry)}
//             A missing "shareURL" is made from the public base and the slug.
//   revoke:   DELETE <api base>/shares/<slug, percent-encoded>   answer 2xx; 404 or 410
//             (a link that expired or was removed already) counts as revoked.
// Any other status, a transport failure or a missing base address is a network
// failure; an answer that is not such JSON is a decoding failure.
class RecipeShareService : public QObject
{
    Q_OBJECT

public:
    enum class Error { encodingFailed, networkFailure, decodingFailed };
    using ShareResult = std::variant<RecipeShareResponse, Error>;
    using ShareCompletion = std::function<void(const ShareResult &)>;
    using UnshareCompletion = std::function<void(std::optional<Error>)>;

    static constexpr int timeoutMs = 30'000;

    RecipeShareService(RecipeShareConfiguration configuration, QNetworkAccessManager *session,
                       QObject *parent = nullptr);

    // Each completion runs once, on this object's thread, and never after the service is gone.
    void share(const Recipe &recipe, const std::optional<QDateTime> &expiresAt, const std::optional<ShareTTL> &ttl,
               ShareCompletion done);
    void unshare(const QString &slug, UnshareCompletion done);

    static QString errorText(Error error);

private:
    [[nodiscard]] std::optional<QUrl> endpoint(const QString &path) const;
    QNetworkReply *send(const QByteArray &verb, const QUrl &url, const QByteArray &body);
    ShareResult decodeResponse(const QByteArray &body) const;
    void logFailure(const char *operation, QNetworkReply *reply) const;

    RecipeShareConfiguration m_configuration;
    QPointer<QNetworkAccessManager> m_session;
};
