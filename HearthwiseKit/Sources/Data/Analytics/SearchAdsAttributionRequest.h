#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <variant>

class QNetworkReply;

// One POST of an attribution token to the search-ads attribution endpoint, answered
// with the attribution facts as a JSON object. No retry. The work runs on the
// application's thread, whichever thread starts it; the completion is called there,
// once.
class SearchAdsAttributionRequest : public QObject
{
    Q_OBJECT
public:
    struct Failure
    {
        enum Code { transport, resourceUnavailable, zeroByteResource, jsonParsing, cannotParseResponse };
        Code code;
        QString description;
    };
    using Result = std::variant<QVariantMap, Failure>;
    using Completion = std::function<void(const Result &)>;

    static constexpr std::chrono::milliseconds defaultTimeout{60000};

    // Starts the request and returns at once. The endpoint must be https (plain http
    // only in the testing configurations, for a local test service): the token is
    // never sent in the clear.
    static void send(const QUrl &endpoint, const QByteArray &token, Completion completion,
                     std::chrono::milliseconds timeout = defaultTimeout);

    // What an answer means: anything but status 200 from an HTTP server is
    // resourceUnavailable, an empty body zeroByteResource, a body that is no JSON
    // jsonParsing, JSON that is not an object cannotParseResponse.
    static Result read(std::optional<int> httpStatus, const QByteArray &body);

private:
    SearchAdsAttributionRequest(QUrl endpoint, QByteArray token, Completion completion, std::chrono::milliseconds timeout);
    void start();
    void finish(QNetworkReply *reply);
    void complete(const Result &result);

    const QUrl m_endpoint;
    const QByteArray m_token;
    const Completion m_completion;
    const std::chrono::milliseconds m_timeout;
};
