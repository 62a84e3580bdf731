/*
 * Checks how a page or picture load ends, either with a response or with an ImportError of a
 * certain kind. A local HTTP server plays the web: its handler picks an answer by path, method or
 * scenario, the client loads from it, and resultOf turns the returned future into a plain result.
 * Server and test share one thread, so waiting has to keep the event loop running. Tests that must
 * hit a limit use small limits to do so quickly, and two tests pass in a factory for the network
 * manager, to route requests through a proxy or to see which thread is used.
 */
#include "Data/Importer/ApiClientImpl.h"

#include "LocalHttpServer.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QTest>
#include <QThread>

namespace {

using Response = LocalHttpServer::Response;

ApiClientImpl::Result resultOf(QFuture<ApiClientImpl::Result> future)
{
    // A future can finish without a result, for instance when cancelled, and result() must not be
    // called on it then. Both that and a timeout become an error whose detail names the test as
    // its source.
    if (!QTest::qWaitFor([&] { return future.isFinished(); }, 10'000) || future.resultCount() == 0)
        return ImportError(ImportError::Kind::network, QStringLiteral("test: no result"));
    return future.result();
}

Response redirectTo(const QByteArray &location, int status = 302)
{
    Response response;
    response.status = status;
    response.headers.append({"Location", location});
    return response;
}

ApiClientImpl::Limits quickLimits()
{
    // Each limit lies well below what the failing scenarios send: 300 ms against a delay of 2000
    // ms, and 1000 bytes against a body of 5000. Three redirects are soon used up by an endless
    // loop.
    ApiClientImpl::Limits limits;
    limits.pageTimeoutMs = 300;
    limits.maxBytes = 1000;
    limits.maxRedirects = 3;
    return limits;
}

} // namespace

class tst_ApiClientImpl : public QObject
{
    Q_OBJECT

private slots:
    void followsRedirectsAndReadsTheCharset()
    {
        LocalHttpServer server([](const LocalHttpServer::Request &request) {
            // Two hops with different status codes, 301 and then 302, lead to the page.
            if (request.path == "/old")
                return redirectTo("/older", 301);
            if (request.path == "/older")
                return redirectTo("/page");
            // The byte e9 is "é" in ISO-8859-1 but not valid UTF-8 by itself, so any decoding on
            // the way would show in the body. The charset is quoted in the header and must come
            // back without the quotes.
            return LocalHttpServer::text("<html>caf\xe9</html>", "text/html; charset=\"ISO-8859-1\"");
        });
        ApiClientImpl client;
        const ApiClientImpl::Result result = resultOf(client.loadPage(server.url("/old")));
        if (const auto *error = std::get_if<ImportError>(&result))
            QFAIL(qPrintable(error->detail()));
        const ApiClientImpl::Response response = std::get<ApiClientImpl::Response>(result);
        // The address reported is the one after the redirects, not the one asked for.
        QCOMPARE(response.url, server.url("/page"));
        QCOMPARE(response.charset, QByteArray("ISO-8859-1"));
        QCOMPARE(response.body, QByteArray("<html>caf\xe9</html>"));
        const QByteArray agent = server.requests().last().headers.value("user-agent");
        QVERIFY2(agent.startsWith("Mozilla/5.0"), agent.constData());
    }

    void failures_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("kind");
        QTest::newRow("redirect loop") << "loop" << int(ImportError::Kind::network);
        QTest::newRow("no answer in time") << "silent" << int(ImportError::Kind::timedOut);
        QTest::newRow("answer too slow") << "slow" << int(ImportError::Kind::timedOut);
        QTest::newRow("larger than the cap") << "large" << int(ImportError::Kind::tooLarge);
        QTest::newRow("a picture, not a page") << "png" << int(ImportError::Kind::notHtml);
        QTest::newRow("not found") << "404" << int(ImportError::Kind::network);
        QTest::newRow("server error") << "500" << int(ImportError::Kind::network);
    }

    void failures()
    {
        QFETCH(QString, scenario);
        QFETCH(int, kind);
        LocalHttpServer server([scenario](const LocalHttpServer::Request &) {
            Response response = LocalHttpServer::text("<html><body>hello</body></html>");
            // Each path is redirected to /again, including /again itself, so the client has to
            // stop by its own count.
            if (scenario == QLatin1String("loop"))
                return redirectTo("/again");
            if (scenario == QLatin1String("silent"))
                response.neverAnswer = true;
            if (scenario == QLatin1String("slow"))
                response.delayMs = 2000;
            if (scenario == QLatin1String("large"))
                response.body = QByteArray(5000, 'x');
            if (scenario == QLatin1String("png"))
                response = LocalHttpServer::text("\x89PNG", "image/png");
            // The scenario's name doubles as the status code: "404" becomes 404. The body stays a
            // normal page, so the status alone must cause the failure.
            if (scenario == QLatin1String("404") || scenario == QLatin1String("500"))
                response.status = scenario.toInt();
            return response;
        });
        ApiClientImpl client(quickLimits());
        const ApiClientImpl::Result result = resultOf(client.loadPage(server.url("/recipe")));
        QVERIFY2(std::holds_alternative<ImportError>(result), "a failed load was reported as a page");
        const ImportError error = std::get<ImportError>(result);
        QCOMPARE(int(error.kind()), kind);
        QVERIFY(!error.localizedDescription().isEmpty());
    }

    void onlyWebAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("ftp") << "ftp://example.com/recipe.html";
        QTest::newRow("script") << "javascript:alert(1)";
        // The scheme is a permitted one here, so checking the scheme alone would let this address
        // through.
        QTest::newRow("no host") << "http://";
        QTest::newRow("empty") << "";
    }

    void onlyWebAddresses()
    {
        QFETCH(QString, url);
        ApiClientImpl client;
        const ApiClientImpl::Result result = resultOf(client.loadPage(QUrl(url)));
        QVERIFY(std::holds_alternative<ImportError>(result));
        QCOMPARE(std::get<ImportError>(result).kind(), ImportError::Kind::unsupportedUrl);
    }

    // A host "m.<domain>" is tried as "<domain>" with a HEAD request first.
    // The names do not resolve here, so every request goes through the local
    // server acting as the proxy, which sees the full address.
    void mobileHost_data()
    {
        QTest::addColumn<int>("desktopStatus");
        QTest::addColumn<QByteArray>("loaded");
        // A 200 to the HEAD request makes the client load the address without "m.", and a 404
        // makes it stay with the mobile one. Path and query are the same either way.
        QTest::newRow("desktop answers") << 200 << QByteArray("http://example.test/recipe?id=1");
        QTest::newRow("desktop missing") << 404 << QByteArray("http://m.example.test/recipe?id=1");
    }

    void mobileHost()
    {
        QFETCH(int, desktopStatus);
        QFETCH(QByteArray, loaded);
        LocalHttpServer server([desktopStatus](const LocalHttpServer::Request &request) {
            if (request.method == "HEAD")
                return LocalHttpServer::text({}, "text/html", desktopStatus);
            // A proxy is sent the whole address in the request line, so echoing the path into the
            // body reveals which host was finally loaded.
            return LocalHttpServer::text("<html>" + request.path + "</html>");
        });
        const quint16 port = server.port();
        ApiClientImpl client(ApiClientImpl::Limits(), [port] {
            auto manager = std::make_unique<QNetworkAccessManager>();
            manager->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), port));
            return manager;
        });
        const ApiClientImpl::Result result = resultOf(client.loadPage(QUrl("http://m.example.test/recipe?id=1")));
        QVERIFY(std::holds_alternative<ApiClientImpl::Response>(result));
        QCOMPARE(std::get<ApiClientImpl::Response>(result).body, "<html>" + loaded + "</html>");
        // One HEAD for the desktop host and one request for the page, in both rows: a missing
        // desktop page costs no further probe.
        QCOMPARE(server.requests().size(), 2);
        QCOMPARE(server.requests().first().method, QByteArray("HEAD"));
        QCOMPARE(server.requests().first().path, QByteArray("http://example.test/recipe?id=1"));
    }

    void worksOffTheCallersThread()
    {
        LocalHttpServer server([](const LocalHttpServer::Request &) { return LocalHttpServer::text("<html></html>"); });
        QThread *managerThread = nullptr;
        // A network manager has to be used on the thread it was created on, so the thread that
        // calls this factory is the one doing the loading. The variable is read after the result
        // has arrived.
        ApiClientImpl client(ApiClientImpl::Limits(), [&managerThread] {
            managerThread = QThread::currentThread();
            return std::make_unique<QNetworkAccessManager>();
        });
        QVERIFY(std::holds_alternative<ApiClientImpl::Response>(resultOf(client.loadPage(server.url("/")))));
        QVERIFY(managerThread);
        QVERIFY(managerThread != QThread::currentThread());
    }

    void picturesMustBePictures()
    {
        LocalHttpServer server([](const LocalHttpServer::Request &request) {
            if (request.path == "/pic.png")
                return LocalHttpServer::text("\x89PNG", "image/png");
            return LocalHttpServer::text("<html></html>");
        });
        ApiClientImpl client;
        QVERIFY(std::holds_alternative<ApiClientImpl::Response>(resultOf(client.loadPicture(server.url("/pic.png")))));
        const ApiClientImpl::Result page = resultOf(client.loadPicture(server.url("/page.html")));
        QVERIFY(std::holds_alternative<ImportError>(page));
        // The kind is shared by both directions: loadPage gives notHtml for a picture, and
        // loadPicture gives it for a page.
        QCOMPARE(std::get<ImportError>(page).kind(), ImportError::Kind::notHtml);
    }
};

// Neither the client nor the server needs a window, so the core application is enough.
QTEST_GUILESS_MAIN(tst_ApiClientImpl)
#include "tst_ApiClientImpl.moc"
