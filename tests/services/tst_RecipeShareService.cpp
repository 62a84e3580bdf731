/*
 * Shares and withdraws recipes through RecipeShareService against a local HTTP server, then checks
 * both what the server received and what the service made of the prepared answer. The share tests
 * go through configuration() for the addresses and shareAndWait(), which runs the event loop until
 * the callback has come and hands back an Outcome. The unshare tests wait on a flag of their own.
 * Each test makes its own service and network manager, so the order of the tests does not matter.
 */
#include "LocalHttpServer.h"
#include "Model/Recipe.h"
#include "Services/RecipeShareService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimeZone>

Q_DECLARE_METATYPE(RecipeShareService::Error)

namespace {

Recipe recipeWithPictures()
{
    Recipe recipe;
    recipe.id = QUuid::createUuid();
    recipe.name = QStringLiteral("Crème brûlée");
    recipe.created = recipe.modified = QDateTime(QDate(2026, 1, 2), QTime(3, 4), QTimeZone::utc());
    recipe.opened = recipe.created;
    // Twelve bytes: two raw ones, a space and nine letters. 0xff cannot occur in UTF-8 text, so
    // the picture gets through JSON only in an encoded form.
    recipe.thumbnailData = QByteArray("\xff\xd8 thumbnail", 12);
    recipe.instructions = {Recipe::Instruction(false, QByteArray("step photo"), QStringLiteral("Bake 40 min"))};
    return recipe;
}

// The final true admits plain http, which a local address such as the one in unreachableService()
// uses. Tests that leave out publicBase depend on the server's answer to name the share URL.
RecipeShareConfiguration configuration(const QString &api, const QString &publicBase = {})
{
    return RecipeShareConfiguration(Bundle({{QStringLiteral("RecipeShareAPIBaseURL"), api},
                                            {QStringLiteral("RecipeSharePublicBaseURL"), publicBase}}),
                                    true);
}

struct Outcome {
    bool called = false;
    RecipeShareService::ShareResult result = RecipeShareService::Error::networkFailure;
};

// Turns the asynchronous share() into a plain call: the callback fills the local outcome while
// qWaitFor() runs the event loop for at most ten seconds. A callback that runs inside share()
// works too, as the condition is then already true. The optional arguments change places: ttl
// comes first here, expiresAt first in share().
Outcome shareAndWait(RecipeShareService &service, const Recipe &recipe, std::optional<ShareTTL> ttl = std::nullopt,
                     std::optional<QDateTime> expiresAt = std::nullopt)
{
    Outcome outcome;
    service.share(recipe, expiresAt, ttl, [&](const RecipeShareService::ShareResult &result) {
        outcome.called = true;
        outcome.result = result;
    });
    (void)QTest::qWaitFor([&] { return outcome.called; }, 10000);
    return outcome;
}

} // namespace

class tst_RecipeShareService : public QObject
{
    Q_OBJECT

private slots:
    void sharePublishesTheRecipeWithPictures();
    void shareURLFromThePublicBase();
    void shareErrors_data();
    void shareErrors();
    void unshareEncodesTheSlug();
    void unshareAnswers_data();
    void unshareAnswers();
    void unconfiguredOrInsecureServiceFails();
    void unreachableService();
};

void tst_RecipeShareService::sharePublishesTheRecipeWithPictures()
{
    LocalHttpServer server([](const LocalHttpServer::Request &) {
        return LocalHttpServer::text(R"json({"slug":"ab12","shareURL":"https://share.example.test/r/ab12","expiresAt":"2027-01-02T10:00:00Z"})json",
                                     "application/json", 201);
    });
    QNetworkAccessManager network;
    RecipeShareService service(configuration(server.url("/api/v1").toString()), &network);
    const Recipe recipe = recipeWithPictures();
    const Outcome outcome = shareAndWait(service, recipe, ShareTTL::week);

    const auto *response = std::get_if<RecipeShareResponse>(&outcome.result);
    QVERIFY(response);
    QCOMPARE(response->slug, QStringLiteral("ab12"));
    QCOMPARE(response->shareURL, QUrl(QStringLiteral("https://share.example.test/r/ab12")));
    QCOMPARE(response->expiresAt, QDateTime(QDate(2027, 1, 2), QTime(10, 0), QTimeZone::utc()));

    QCOMPARE(server.requests().size(), 1);
    const LocalHttpServer::Request &request = server.requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QByteArray("/api/v1/shares"));
    QVERIFY(request.headers.value("content-type").startsWith("application/json"));
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    // Just the limit that the caller gave goes into the body: ttl here, expiresAt in
    // shareURLFromThePublicBase().
    QCOMPARE(body.value(u"ttl").toString(), QStringLiteral("week"));
    QVERIFY(!body.contains(u"expiresAt"));
    const QJsonObject coded = body.value(u"recipe").toObject();
    QCOMPARE(coded.value(u"name").toString(), recipe.name);
    // Pictures travel as base64 text inside the recipe object; decoding must give back the same
    // bytes, 0xff included.
    QCOMPARE(QByteArray::fromBase64(coded.value(u"thumbnailData").toString().toLatin1()), *recipe.thumbnailData);
    QCOMPARE(QByteArray::fromBase64(
                 coded.value(u"instructions").toArray().first().toObject().value(u"imageData").toString().toLatin1()),
             QByteArray("step photo"));
}

// The answer names a slug but no share URL, so the service joins the public base and the slug: a
// base ending in /r and the slug xyz give the path /r/xyz.
void tst_RecipeShareService::shareURLFromThePublicBase()
{
    LocalHttpServer server([](const LocalHttpServer::Request &) {
        return LocalHttpServer::text(R"json({"slug":"xyz"})json", "application/json");
    });
    QNetworkAccessManager network;
    RecipeShareService service(configuration(server.url("/").toString(), "https://share.example.test/r"), &network);
    const QDateTime expiry(QDate(2027, 5, 6), QTime(7, 8, 9), QTimeZone::utc());
    const Outcome outcome = shareAndWait(service, recipeWithPictures(), std::nullopt, expiry);
    const auto *response = std::get_if<RecipeShareResponse>(&outcome.result);
    QVERIFY(response);
    QCOMPARE(response->shareURL, QUrl(QStringLiteral("https://share.example.test/r/xyz")));
    // The expiry in the result comes from the answer, which has none; the one the caller asked for
    // is not copied into it.
    QVERIFY(!response->expiresAt);
    const QJsonObject body = QJsonDocument::fromJson(server.requests().first().body).object();
    QVERIFY(!body.contains(u"ttl"));
    QCOMPARE(body.value(u"expiresAt").toString(), QStringLiteral("2027-05-06T07:08:09Z"));
}

// An HTTP error status gives networkFailure whatever the body says, while a 200 with an unusable
// body gives decodingFailed.
void tst_RecipeShareService::shareErrors_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<RecipeShareService::Error>("error");

    const auto network = RecipeShareService::Error::networkFailure;
    const auto decoding = RecipeShareService::Error::decodingFailed;
    // The body is a complete answer, so the status alone must cause the failure.
    QTest::newRow("server error") << 500 << QByteArray(R"json({"slug":"a","shareURL":"https://x.test/a"})json") << network;
    QTest::newRow("not found") << 404 << QByteArray() << network;
    QTest::newRow("not JSON") << 200 << QByteArray("<html>ok</html>") << decoding;
    QTest::newRow("JSON array") << 200 << QByteArray("[]") << decoding;
    QTest::newRow("no slug") << 200 << QByteArray(R"json({"shareURL":"https://x.test/a"})json") << decoding;
    QTest::newRow("slug of the wrong type") << 200 << QByteArray(R"json({"slug":5,"shareURL":"https://x.test/a"})json")
                                            << decoding;
    // Holds because shareErrors() configures no public base; with one, a lone slug is enough, as
    // in shareURLFromThePublicBase().
    QTest::newRow("no share URL and no public base") << 200 << QByteArray(R"json({"slug":"a"})json") << decoding;
    QTest::newRow("share URL of another scheme")
        << 200 << QByteArray(R"json({"slug":"a","shareURL":"javascript:alert(1)"})json") << decoding;
    // A missing expiry is accepted, but one that is present and cannot be read spoils the whole
    // answer.
    QTest::newRow("bad expiry") << 200 << QByteArray(R"json({"slug":"a","shareURL":"https://x.test/a","expiresAt":"soon"})json")
                                << decoding;
}

void tst_RecipeShareService::shareErrors()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(RecipeShareService::Error, error);

    LocalHttpServer server(
        [&](const LocalHttpServer::Request &) { return LocalHttpServer::text(body, "application/json", status); });
    QNetworkAccessManager network;
    RecipeShareService service(configuration(server.url("/api").toString()), &network);
    const Outcome outcome = shareAndWait(service, recipeWithPictures());
    const auto *failure = std::get_if<RecipeShareService::Error>(&outcome.result);
    QVERIFY(failure);
    QCOMPARE(*failure, error);
}

// The slug must stay one path segment: '/', '?' and '=' become %2F, %3F and %3D, while the dots
// stay as they are. Left raw, the slash would split the segment and the question mark would start
// a query. The base ends in a slash here, yet the path has a single one before "shares".
void tst_RecipeShareService::unshareEncodesTheSlug()
{
    LocalHttpServer server([](const LocalHttpServer::Request &) {
        return LocalHttpServer::text({}, "application/json", 204);
    });
    QNetworkAccessManager network;
    RecipeShareService service(configuration(server.url("/api/").toString()), &network);
    bool called = false;
    // Starts as an error, so the final check passes only if the callback put an empty optional
    // here.
    std::optional<RecipeShareService::Error> error = RecipeShareService::Error::encodingFailed;
    service.unshare(QStringLiteral("../admin?x=1"), [&](std::optional<RecipeShareService::Error> result) {
        called = true;
        error = result;
    });
    QTRY_VERIFY_WITH_TIMEOUT(called, 10000);
    QVERIFY(!error);
    QCOMPARE(server.requests().first().method, QByteArray("DELETE"));
    QCOMPARE(server.requests().first().path, QByteArray("/api/shares/..%2Fadmin%3Fx%3D1"));
}

void tst_RecipeShareService::unshareAnswers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("revoked");
    QTest::newRow("removed already") << 404 << true;
    QTest::newRow("expired") << 410 << true;
    QTest::newRow("refused") << 403 << false;
    QTest::newRow("server error") << 500 << false;
}

// A link the service no longer knows counts as withdrawn; any other refusal is a failure.
void tst_RecipeShareService::unshareAnswers()
{
    QFETCH(int, status);
    QFETCH(bool, revoked);
    LocalHttpServer server([status](const LocalHttpServer::Request &) {
        return LocalHttpServer::text("no", "text/plain", status);
    });
    QNetworkAccessManager network;
    RecipeShareService service(configuration(server.url("/").toString()), &network);
    bool called = false;
    std::optional<RecipeShareService::Error> error;
    service.unshare(QStringLiteral("ab12"), [&](std::optional<RecipeShareService::Error> result) {
        called = true;
        error = result;
    });
    // Has to come first because error starts out empty: in the revoked rows a missing answer would
    // otherwise look like success.
    QTRY_VERIFY_WITH_TIMEOUT(called, 20000);
    if (revoked)
        QVERIFY(!error);
    else
        QCOMPARE(error, RecipeShareService::Error::networkFailure);
}

// Three ways to end up without an API address: no key, http while it is not admitted, and a scheme
// that is refused even with the flag set. share() must still call back, although there is nowhere
// to send the recipe.
void tst_RecipeShareService::unconfiguredOrInsecureServiceFails()
{
    QNetworkAccessManager network;
    const QString apiKey = QStringLiteral("RecipeShareAPIBaseURL");
    const QList<RecipeShareConfiguration> configurations = {
        RecipeShareConfiguration(Bundle()),
        RecipeShareConfiguration(Bundle({{apiKey, QStringLiteral("http://x.test")}}), false),
        RecipeShareConfiguration(Bundle({{apiKey, QStringLiteral("ftp://x.test")}}), true)};
    for (const RecipeShareConfiguration &config : configurations) {
        QVERIFY(!config.apiBaseURL());
        RecipeShareService service(config, &network);
        const Outcome outcome = shareAndWait(service, recipeWithPictures());
        // An Outcome starts with networkFailure, so the next check alone would also pass without a
        // callback.
        QVERIFY(outcome.called);
        QCOMPARE(std::get<RecipeShareService::Error>(outcome.result), RecipeShareService::Error::networkFailure);
    }
    QVERIFY(RecipeShareConfiguration(Bundle({{apiKey, QStringLiteral("https://x.test/api")}}), false).apiBaseURL());
}

void tst_RecipeShareService::unreachableService()
{
    quint16 closedPort = 0;
    {
        // Port 0 lets the system choose a free port. Its number is read while the probe still
        // listens; the end of the block closes the socket, which leaves an address where a
        // connection is refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    QNetworkAccessManager network;
    RecipeShareService service(configuration(QStringLiteral("http://127.0.0.1:%1/api").arg(closedPort)), &network);
    const Outcome outcome = shareAndWait(service, recipeWithPictures());
    QCOMPARE(std::get<RecipeShareService::Error>(outcome.result), RecipeShareService::Error::networkFailure);
}

QTEST_GUILESS_MAIN(tst_RecipeShareService)
#include "tst_RecipeShareService.moc"
