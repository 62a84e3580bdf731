#pragma once

#include "Data/Importer/ImportError.h"

#include <QByteArray>
#include <QFuture>
#include <QUrl>

#include <functional>
#include <memory>
#include <variant>

class QNetworkAccessManager;
class QThread;

// The page loader. It owns a thread of its own; every request, redirect and
// time-out runs there, never on the caller's thread, and results arrive as
// futures. Only http and https are fetched. A host beginning with the label
// "m" is first tried without it (a HEAD request), because mobile pages often
// carry less of the recipe.
class ApiClientImpl
{
public:
    struct Limits {
        int pageTimeoutMs = 30'000;        // the whole load, redirects included
        int mobileProbeTimeoutMs = 60'000; // the HEAD request of the "m." rule
        qint64 maxBytes = 20 * 1024 * 1024;
        int maxRedirects = 10;
    };
    enum class Expect { page, picture };
    struct Response {
        QUrl url;             // where the body came from, after redirects
        QByteArray body;
        QByteArray charset;   // from the Content-Type header; empty when it names none
        QByteArray contentType;
    };
    using Result = std::variant<Response, ImportError>;
    using ManagerFactory = std::function<std::unique_ptr<QNetworkAccessManager>()>;

    // `factory` makes the network access manager on the loader's thread (tests
    // hand one of their own); by default a plain one.
    ApiClientImpl();
    explicit ApiClientImpl(Limits limits, ManagerFactory factory = {});
    ~ApiClientImpl();
    ApiClientImpl(const ApiClientImpl &) = delete;
    ApiClientImpl &operator=(const ApiClientImpl &) = delete;

    // A web page, after the "m." rule.
    QFuture<Result> loadPage(const QUrl &url);
    // A picture named by a page, with the same limits.
    QFuture<Result> loadPicture(const QUrl &url);

    const Limits &limits() const { return m_limits; }

private:
    class Worker;
    QFuture<Result> start(const QUrl &url, Expect expect);

    Limits m_limits;
    std::unique_ptr<QThread> m_thread;
    Worker *m_worker = nullptr; // lives on m_thread, deleted there
};
