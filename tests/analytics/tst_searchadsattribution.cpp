/*
 * Runs the attribution request end to end against a local HTTP server and checks both sides of it:
 * what the server receives, and which log lines and product events the answer leads to. Three of
 * the tests start the server first, then build a FakeAnalytics on its URL and call the gateway's
 * static entry point. Answers arrive asynchronously, so results are polled rather than read
 * straight after the call. The last test leaves the gateway out and calls the request class
 * directly with a callback.
 */
#include "AnalyticsFakes.h"

#include "Data/Analytics/SearchAdsAttributionRequest.h"

#include "LocalHttpServer.h"

#include <QCoreApplication>
#include <QTest>

using Configuration = AppEnvironment::Configuration;
using namespace std::chrono_literals;

// The search-ads attribution request against a local HTTP server: what is sent, and
// what each kind of answer leads to.
class tst_SearchAdsAttribution : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void requestShape();
    void noTokenSendsNothing();
    void plainTextEndpointIsRefused();
};

// Each row is one server answer with the two effects expected from it: how the first log line
// starts and whether an event goes to the product client. Only the first row expects an event, so
// status 200 with a JSON object is not enough for one.
void tst_SearchAdsAttribution::answers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("neverAnswer");
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<bool>("eventSent");

    QTest::newRow("ad campaign") << 200 << QByteArray(R"({"attribution":true,"campaignId":542370539,"orgId":40669820})")
                                 << false
                                 << R"(Search Ads attribution info: ["attribution": true, "campaignId": 542370539, "orgId": 40669820])"
                                 << true;
    // This answer is well formed and is logged at info level like the row above, yet no event may
    // follow it.
    QTest::newRow("placeholder campaign") << 200 << QByteArray(R"({"attribution":false,"campaignId":1234567890})")
                                          << false
                                          << R"(Search Ads attribution info: ["attribution": false, "campaignId": 1234567890])"
                                          << false;
    QTest::newRow("no campaign") << 200 << QByteArray(R"({"attribution":false})") << false
                                 << R"(Search Ads attribution info: ["attribution": false])" << false;
    // The same number as in the first row, but as a JSON string: the log keeps its quotes, and it
    // does not count as a campaign.
    QTest::newRow("campaign as text") << 200 << QByteArray(R"({"campaignId":"542370539"})") << false
                                      << R"(Search Ads attribution info: ["campaignId": "542370539"])" << false;
    QTest::newRow("empty object") << 200 << QByteArray("{}") << false << "Search Ads attribution info: [:]" << false;
    QTest::newRow("not found") << 404 << QByteArray("nope") << false
                               << "The requested resource is unavailable (HTTP status 404)." << false;
    // The body holds a numeric campaignId on purpose: the status decides first, so the body is not
    // logged as attribution info and gives no event.
    QTest::newRow("server error") << 500 << QByteArray(R"({"campaignId":1})") << false
                                  << "The requested resource is unavailable (HTTP status 500)." << false;
    QTest::newRow("empty body") << 200 << QByteArray() << false << "The attribution service answered with no data."
                                << false;
    // The expected text is only the beginning of the message. The test compares with startsWith,
    // so details of the parse error may follow it.
    QTest::newRow("not JSON") << 200 << QByteArray("campaignId=1") << false << "The attribution answer is not valid JSON"
                              << false;
    QTest::newRow("JSON list") << 200 << QByteArray("[1,2]") << false << "The attribution answer is not a JSON object."
                               << false;
    // A bare 42 is valid JSON, so it has to end in the "not a JSON object" message and not in the
    // one for broken JSON.
    QTest::newRow("JSON fragment") << 200 << QByteArray("42") << false
                                   << "The attribution answer is not a JSON object." << false;
    QTest::newRow("time-out") << 200 << QByteArray() << true << "Operation canceled" << false;
}

void tst_SearchAdsAttribution::answers()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, neverAnswer);
    QFETCH(QString, logLine);
    QFETCH(bool, eventSent);

    // The handler captures the row's values by reference. They are declared before the server and
    // so outlive it.
    LocalHttpServer server([&](const LocalHttpServer::Request &) {
        LocalHttpServer::Response response = LocalHttpServer::text(body, "application/json", status);
        response.neverAnswer = neverAnswer;
        return response;
    });
    // The time-out is the request's own setting, shortened here so that the test
    // does not wait a minute.
    FakeAnalytics analytics(Configuration::appStore, server.url("/api/v1/"), neverAnswer ? 300ms : 60s);
    analytics.attribution->answer = QString("token-1");
    AnalyticsGateway::requestAndSendAttributionData();

    // The answer is handled on this thread in one go: once its first line is written,
    // the event (when there is one) has been written too.
    QTRY_VERIFY_WITH_TIMEOUT(!analytics.log->lines().empty(), 10000);
    const std::vector<RecordingHandler::Line> lines = analytics.log->lines();
    // The expected text also gives the level: lines starting with "Search Ads" are info, the
    // others are errors. The table therefore needs no column for it.
    const bool failure = !logLine.startsWith("Search Ads");
    QCOMPARE(lines.front().level, failure ? Scrivano::Level::error : Scrivano::Level::info);
    QVERIFY2(QString::fromStdString(lines.front().message).startsWith(logLine), lines.front().message.c_str());
    // One line for the answer, plus a second for the event: "not found" gives 1 line, "ad
    // campaign" gives 2.
    QCOMPARE(int(lines.size()), eventSent ? 2 : 1);
    QCOMPARE(analytics.product->calls("logEvent").size(), eventSent ? 1 : 0);
    if (eventSent) {
        const RecordedCall event = analytics.product->calls("logEvent").first();
        QCOMPARE(event.name, "open_app_from_apple_search_ad");
        QCOMPARE(event.parameters->value("campaignId").toLongLong(), 542370539);
        QCOMPARE(event.parameters->value("orgId").toLongLong(), 40669820);
    }
    QCOMPARE(server.requests().size(), 1); // no retry
}

void tst_SearchAdsAttribution::requestShape()
{
    LocalHttpServer server([](const LocalHttpServer::Request &) { return LocalHttpServer::text("{}", "application/json"); });
    FakeAnalytics analytics(Configuration::debug, server.url("/api/v1/"));
    // Characters outside ASCII make the encoding visible: these 5 characters are 8 bytes in UTF-8
    // (ö takes 2, € takes 3), so a body in another encoding would not match.
    analytics.attribution->answer = QString("tök€n");
    AnalyticsGateway::requestAndSendAttributionData();

    QTRY_COMPARE(server.requests().size(), 1);
    const LocalHttpServer::Request request = server.requests().first();
    QCOMPARE(request.method, "POST");
    QCOMPARE(request.path, "/api/v1/");
    QCOMPARE(request.headers.value("content-type"), "text/plain");
    QCOMPARE(request.body, QString("tök€n").toUtf8());
    // The token is what the request carries, never what the log shows.
    QTRY_VERIFY(!analytics.log->lines().empty());
    // The wait above guarantees at least one line here; over an empty log this loop would pass
    // without checking anything.
    for (const RecordingHandler::Line &line : analytics.log->lines())
        QVERIFY(!QString::fromStdString(line.message).contains("tök€n"));
}

void tst_SearchAdsAttribution::noTokenSendsNothing()
{
    LocalHttpServer server([](const LocalHttpServer::Request &) { return LocalHttpServer::text("{}"); });
    FakeAnalytics analytics(Configuration::appStore, server.url("/api/v1/"));
    AnalyticsGateway::requestAndSendAttributionData();
    // Without a token nothing is started: no request is queued to run later.
    QCoreApplication::processEvents();
    // The empty log matters too: a missing token is not reported as an error.
    QVERIFY(server.requests().isEmpty());
    QVERIFY(analytics.log->lines().empty());
}

void tst_SearchAdsAttribution::plainTextEndpointIsRefused()
{
    // Stays empty until the callback has run, which tells "no result yet" apart from a result that
    // is a failure.
    std::optional<SearchAdsAttributionRequest::Result> result;
    SearchAdsAttributionRequest::send(QUrl("ftp://127.0.0.1/api/v1/"), "token",
                                      [&](const SearchAdsAttributionRequest::Result &r) { result = r; });
    QTRY_VERIFY(result.has_value());
    // get_if takes a pointer and returns null when the variant holds another alternative, so the
    // check below has to come before failure is dereferenced.
    const auto *failure = std::get_if<SearchAdsAttributionRequest::Failure>(&*result);
    QVERIFY(failure);
    QCOMPARE(failure->code, SearchAdsAttributionRequest::Failure::transport);
}

QTEST_MAIN(tst_SearchAdsAttribution)
#include "tst_searchadsattribution.moc"
