/*
 * Checks how the analytics gateway turns events, user properties, screen views and setup into
 * client calls and log lines, and how the file outboxes hold up under threads and a size limit.
 * Most tests build a FakeAnalytics, make a gateway call and compare what the fakes and the log
 * recorded. Two tests put the local clients behind the gateway instead and read back their JSON
 * lines files; one drives an outbox directly. The gateway's dependencies are static, so a test
 * that calls it sets them first.
 */
#include "AnalyticsFakes.h"

#include "Data/Analytics/AnalyticsParameters.h"
#include "Data/Analytics/CategoryOpenPoint.h"
#include "Data/Analytics/LocalAppBackendClient.h"
#include "Data/Analytics/LocalProductAnalyticsClient.h"
#include "Data/Analytics/LoggedAnalyticsModifier.h"
#include "Data/Analytics/RecipeAddPoint.h"
#include "Data/Analytics/RecipeOpenPoint.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QSet>
#include <QQmlEngine>
#include <QTest>
#include <QThread>
#include <QUuid>

using Configuration = AppEnvironment::Configuration;
using TokenAnswer = std::variant<AppBackendClient::InstallationToken, AppBackendClient::Failure>;
using IdAnswer = std::variant<std::optional<QString>, AppBackendClient::Failure>;
// addColumn and QFETCH carry these types through Qt's meta-type system. The variants are declared
// by their aliases, because the comma in std::variant<A, B> would split the macro's argument in
// two.
Q_DECLARE_METATYPE(Configuration::Value)
Q_DECLARE_METATYPE(TokenAnswer)
Q_DECLARE_METATYPE(IdAnswer)
Q_DECLARE_METATYPE(Scrivano::Level)

namespace {

// Reads a whole outbox file, one JSON object to a line. An unreadable file and a file with one bad
// line both give an empty list, so a caller's check on the size or the content fails instead of
// passing on the lines that happened to parse.
QList<QJsonObject> readJsonLines(const QString &path)
{
    QList<QJsonObject> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // Splitting text that ends in a newline leaves an empty last piece, which is not an entry.
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError)
            return {}; // a torn or interleaved line
        entries.append(document.object());
    }
    return entries;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a test once for each
// row of its _data slot. A _data slot without its matching name would be run as no table at all,
// so the two must be renamed together.
class tst_AnalyticsGateway : public QObject
{
    Q_OBJECT

private slots:
    void entryPoints_data();
    void entryPoints();
    void entryPointsFromRawValue_data();
    void entryPointsFromRawValue();

    void configurationDecidesWhatLeaves_data();
    void configurationDecidesWhatLeaves();
    void eventLogLine();
    void eventLogLineOnlyWhenInfoIsAdmitted();
    void normalisation_data();
    void normalisation();
    void userPropertiesAsTextAndUnchanged();

    void setupInDebugAndRelease_data();
    void setupInDebugAndRelease();
    void setupDoesNotConfigureTwice();

    void tokens_data();
    void tokens();

    void screenViewNamesWin();
    void screenViewFromQml();

    void eventsFromSeveralThreadsReachTheOutboxWhole();
    void localClientsKeepNoSecrets();
    void outboxStaysBounded();
};

// The rows come from allCases(), so a new case is tested without a change here. The prefixes keep
// row names apart when two of the types share a raw value.
void tst_AnalyticsGateway::entryPoints_data()
{
    QTest::addColumn<QString>("rawValue");
    QTest::addColumn<QString>("analyticParam");
    for (const RecipeAddPoint point : RecipeAddPoint::allCases())
        QTest::addRow("add %s", qPrintable(point.rawValue())) << point.rawValue() << point.analyticParam();
    for (const RecipeOpenPoint point : RecipeOpenPoint::allCases())
        QTest::addRow("open %s", qPrintable(point.rawValue())) << point.rawValue() << point.analyticParam();
    for (const CategoryOpenPoint point : CategoryOpenPoint::allCases())
        QTest::addRow("category %s", qPrintable(point.rawValue())) << point.rawValue() << point.analyticParam();
}

// Every case's analytics text is its name in snake case, and a few are pinned.
void tst_AnalyticsGateway::entryPoints()
{
    QFETCH(QString, rawValue);
    QFETCH(QString, analyticParam);
    // These fix the exact place of the underscores for a few names, which the general check at the
    // end of the test can't do.
    static const QHash<QString, QString> pinned{{"featuredToolbarAddRecipe", "featured_toolbar_add_recipe"},
                                                {"allRecipes", "all_recipes"},
                                                {"categoryWidget", "category_widget"},
                                                {"discoverWebpageBanner", "discover_webpage_banner"},
                                                {"unknown", "unknown"}};
    if (pinned.contains(rawValue))
        QCOMPARE(analyticParam, pinned.value(rawValue));
    QVERIFY(!analyticParam.contains(QRegularExpression("[A-Z]")));
    // With the underscores taken out, the text must be the raw name in lower case: "all_recipes"
    // becomes "allrecipes", as does "allRecipes". A misplaced underscore such as "allr_ecipes"
    // would still pass here, hence the pinned names.
    QCOMPARE(QString(analyticParam).remove('_'), rawValue.toLower());
}

// Only the exact case name may be read back. The snake case row matters most: "category_widget" is
// what analytics receives for this case, yet it is not a raw value.
void tst_AnalyticsGateway::entryPointsFromRawValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isOpenPoint");
    QTest::newRow("case name") << "categoryWidget" << true;
    QTest::newRow("snake case") << "category_widget" << false;
    QTest::newRow("capitalised") << "CategoryWidget" << false;
    QTest::newRow("trailing blank") << "categoryWidget " << false;
    QTest::newRow("empty") << "" << false;
}

void tst_AnalyticsGateway::entryPointsFromRawValue()
{
    QFETCH(QString, text);
    QFETCH(bool, isOpenPoint);
    const std::optional<RecipeOpenPoint> point = RecipeOpenPoint::fromRawValue(text);
    QCOMPARE(point.has_value(), isOpenPoint);
    if (point)
        QCOMPARE(point->value(), RecipeOpenPoint::categoryWidget);
    QCOMPARE(CategoryOpenPoint::fromRawValue("featured")->value(), CategoryOpenPoint::featured);
    // The text is well formed but not accepted by this type, so the result must be empty and not
    // some default case.
    QVERIFY(!CategoryOpenPoint::fromRawValue("userCategory"));
    QCOMPARE(RecipeAddPoint::fromRawValue("shareExtension")->value(), RecipeAddPoint::shareExtension);
}

// Three rows for each of the five configurations. Events and screen views are logged in all of
// them but sent just where isRelease() is true, so "sent" follows that method and would not notice
// if isRelease() itself changed its answer for a configuration.
void tst_AnalyticsGateway::configurationDecidesWhatLeaves_data()
{
    QTest::addColumn<Configuration::Value>("configuration");
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("logged");
    QTest::addColumn<bool>("sent");

    const QList<std::pair<const char *, Configuration>> configurations{{"unitTesting", Configuration::unitTesting},
                                                                       {"uiTesting", Configuration::uiTesting},
                                                                       {"debug", Configuration::debug},
                                                                       {"testFlight", Configuration::testFlight},
                                                                       {"appStore", Configuration::appStore}};
    for (const auto &[name, configuration] : configurations) {
        const Configuration::Value value = configuration.value();
        QTest::addRow("%s event", name) << value << "event" << true << configuration.isRelease();
        QTest::addRow("%s screen view", name) << value << "screenView" << true << configuration.isRelease();
        // User properties go out in every configuration and are not logged.
        QTest::addRow("%s user property", name) << value << "userProperty" << false << true;
    }
}

// Makes one call of the row's kind and then counts log lines and client calls. For an event under
// debug that means one log line and no logEvent at either client; under appStore, one log line and
// one logEvent at both.
void tst_AnalyticsGateway::configurationDecidesWhatLeaves()
{
    QFETCH(Configuration::Value, configuration);
    QFETCH(QString, call);
    QFETCH(bool, logged);
    QFETCH(bool, sent);
    FakeAnalytics analytics(configuration);

    QString expectedName;
    if (call == "event") {
        AnalyticsGateway::logEvent("recipe_save", QVariantMap{{"add_point", "share_extension"}});
        expectedName = "recipe_save";
    } else if (call == "screenView") {
        // The modifier reaches the gateway through its static methods, so the fakes see this event
        // just as they see one logged directly.
        LoggedAnalyticsModifier("Featured", "FeaturedView").contentDidAppear();
        expectedName = "screen_view";
    } else {
        AnalyticsGateway::setUserProperties({{"show_discover", true}});
    }

    QCOMPARE(analytics.messages().size(), logged ? 1 : 0);
    if (logged)
        QVERIFY(analytics.messages().first().startsWith("Analytics event \"" + expectedName + "\" with parameters: "));
    // User properties take another path to the clients: the product client gets the map in one
    // call, the backend one call for each property with its value as text. They return here
    // because the logEvent counts below don't apply to them.
    if (call == "userProperty") {
        QCOMPARE(analytics.product->calls("setUserProperties").size(), 1);
        QCOMPARE(analytics.backend->calls("setUserProperty").size(), 1);
        QCOMPARE(analytics.backend->calls("setUserProperty").first().text, "true");
        return;
    }
    QCOMPARE(analytics.product->calls("logEvent").size(), sent ? 1 : 0);
    QCOMPARE(analytics.backend->calls("logEvent").size(), sent ? 1 : 0);
    if (sent) {
        QCOMPARE(analytics.product->calls("logEvent").first().name, expectedName);
        QCOMPARE(analytics.backend->calls("logEvent").first().name, expectedName);
    }
}

// Pins the text of the log line and the source position it carries, which must be the place that
// called logEvent and not a line inside the gateway.
void tst_AnalyticsGateway::eventLogLine()
{
    FakeAnalytics analytics(Configuration::debug);
    // The first logEvent call must stay on the line directly below this one. Anything put between
    // them, even a comment, makes the expected line number wrong.
    const int line = __LINE__ + 1;
    AnalyticsGateway::logEvent("app_open");
    AnalyticsGateway::logEvent("recipe_open", QVariantMap{{"open_point", "all_recipes"}, {"count", 3}, {"favorite", true}});

    // QVariantMap is ordered by key, so "count" is printed first although "open_point" was given
    // first. The number stays bare, the boolean is printed as quoted text, and an event without
    // parameters shows nil.
    QCOMPARE(analytics.messages(),
             QStringList({"Analytics event \"app_open\" with parameters: nil",
                          "Analytics event \"recipe_open\" with parameters: "
                          "[\"count\": 3, \"favorite\": \"true\", \"open_point\": \"all_recipes\"]"}));
    const RecordingHandler::Line first = analytics.log->lines().front();
    QCOMPARE(first.level, Scrivano::Level::info);
    QVERIFY(QString::fromStdString(first.file).endsWith("tst_analyticsgateway.cpp"));
    QCOMPARE(first.function, "eventLogLine");
    QCOMPARE(int(first.line), line);
    QVERIFY(!first.metadata || !first.metadata->contains("category"));
}

// The log level silences the line but must not hold back the event. appStore is used because a
// debug configuration would send nothing anyway, and the last check would then say nothing about
// the level.
void tst_AnalyticsGateway::eventLogLineOnlyWhenInfoIsAdmitted()
{
    FakeAnalytics analytics(Configuration::appStore);
    analytics.log->setLogLevel(Scrivano::Level::warning);
    AnalyticsGateway::logEvent("app_open");
    QVERIFY(analytics.log->lines().empty());
    QCOMPARE(analytics.product->calls("logEvent").size(), 1);
}

// Each row pairs a value with the form the backend client must get. Integers, doubles and text
// pass unchanged; booleans, UUIDs, floats, dates and URLs become text; maps and lists keep their
// shape while their contents are converted.
void tst_AnalyticsGateway::normalisation_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("normalized");
    const QUuid uuid("{0f8fad5b-d9cb-469f-a165-70867728950e}");
    QTest::newRow("integer") << QVariant(42) << QVariant(42);
    // 2 to the power of 40 does not fit in 32 bits, so this row fails if a value is narrowed to
    // int on the way.
    QTest::newRow("long integer") << QVariant(qint64(1) << 40) << QVariant(qint64(1) << 40);
    QTest::newRow("double") << QVariant(2.5) << QVariant(2.5);
    QTest::newRow("text") << QVariant("Soup") << QVariant("Soup");
    QTest::newRow("true") << QVariant(true) << QVariant("true");
    QTest::newRow("false") << QVariant(false) << QVariant("false");
    // The text form is in upper case and without the braces that QUuid::toString() adds by
    // default.
    QTest::newRow("uuid") << QVariant(uuid) << QVariant("0F8FAD5B-D9CB-469F-A165-70867728950E");
    // A float is turned into text, unlike the double above, which stays a number.
    QTest::newRow("float") << QVariant(1.5f) << QVariant("1.5");
    QTest::newRow("date") << QVariant(QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC))
                          << QVariant("2024-05-01 12:00:00 +0000");
    QTest::newRow("url") << QVariant(QUrl("https://example.com/a?b=1")) << QVariant("https://example.com/a?b=1");
    // The conversion has to go down into inner maps: the UUID and the boolean one level below
    // change, while the integer beside them does not.
    QTest::newRow("nested map keeps its shape")
        << QVariant(QVariantMap{{"inner", QVariantMap{{"id", uuid}, {"on", true}}}, {"n", 1}})
        << QVariant(QVariantMap{{"inner", QVariantMap{{"id", "0F8FAD5B-D9CB-469F-A165-70867728950E"}, {"on", "true"}}},
                                {"n", 1}});
    QTest::newRow("list in order") << QVariant(QVariantList{true, 2, "x", QVariantList{false}})
                                   << QVariant(QVariantList{"true", 2, "x", QVariantList{"false"}});
}

// A boolean reaches the product-analytics client as a boolean and the app-backend
// client normalised; the log shows the normalised form.
void tst_AnalyticsGateway::normalisation()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, normalized);
    FakeAnalytics analytics(Configuration::appStore);
    AnalyticsGateway::logEvent("event", QVariantMap{{"value", value}});

    // The three checks follow one value to its three destinations. For true, the backend gets the
    // text "true", the product client the boolean itself, and the log line the quoted text.
    QCOMPARE(analytics.backend->calls("logEvent").first().parameters->value("value"), normalized);
    QCOMPARE(analytics.product->calls("logEvent").first().parameters->value("value"), value);
    // printed() builds the expected text too, so this proves that the log shows the normalised
    // value; the exact format is pinned in eventLogLine.
    QCOMPARE(analytics.messages().first(), "Analytics event \"event\" with parameters: [\"value\": "
                                               + AnalyticsParameters::printed(normalized) + "]");
}

// The backend takes user properties as text, one call each, while the product client gets the map
// as it was given. The values cover a fraction, an integer, a boolean and a list, which becomes
// compact JSON.
void tst_AnalyticsGateway::userPropertiesAsTextAndUnchanged()
{
    FakeAnalytics analytics(Configuration::debug);
    const QVariantMap properties{{"app_install_date", 1714564800.5},
                                 {"app_install_version", "0"},
                                 {"app_current_build", 120},
                                 {"hide_empty_categories", false},
                                 {"languages", QVariantList{"en", "de"}}};
    AnalyticsGateway::setUserProperties(properties);

    // Gathered by name, so the order in which the properties are sent doesn't matter to this test.
    QHash<QString, QString> texts;
    for (const RecordedCall &call : analytics.backend->calls("setUserProperty"))
        texts.insert(call.name, call.text);
    QCOMPARE(texts, (QHash<QString, QString>{{"app_install_date", "1714564800.5"},
                                              {"app_install_version", "0"},
                                              {"app_current_build", "120"},
                                              {"hide_empty_categories", "false"},
                                              {"languages", "[\"en\",\"de\"]"}}));
    QCOMPARE(analytics.product->calls("setUserProperties").first().parameters, properties);
}

// Crash collection is switched off in the unitTesting and debug rows and left alone in the two
// release rows.
void tst_AnalyticsGateway::setupInDebugAndRelease_data()
{
    QTest::addColumn<Configuration::Value>("configuration");
    QTest::addColumn<bool>("collectionSwitchedOff");
    QTest::newRow("unitTesting") << Configuration::unitTesting << true;
    QTest::newRow("debug") << Configuration::debug << true;
    QTest::newRow("testFlight") << Configuration::testFlight << false;
    QTest::newRow("appStore") << Configuration::appStore << false;
}

// Compares the whole ordered list of backend calls, so a missing, extra or moved call fails the
// test.
void tst_AnalyticsGateway::setupInDebugAndRelease()
{
    QFETCH(Configuration::Value, configuration);
    QFETCH(bool, collectionSwitchedOff);
    FakeAnalytics analytics(configuration);
    AnalyticsGateway::setup();

    QStringList backendCalls;
    for (const RecordedCall &call : analytics.backend->calls())
        backendCalls.append(call.call);
    QStringList expected{"configure", "setAnalyticsUserID", "setCrashReportingUserID"};
    // Collection has to be switched off ahead of configure, so it goes to the front of the
    // expected list.
    if (collectionSwitchedOff)
        expected.prepend("setCrashCollectionEnabled");
    QCOMPARE(backendCalls, expected);
    if (collectionSwitchedOff)
        QCOMPARE(analytics.backend->calls().first().text, "false");

    // The same identifier must reach the product client and both backend setters, so that their
    // records can be matched to one user.
    const QString userId = AppEnvironment::userIdentifier();
    const RecordedCall start = analytics.product->calls("start").first();
    QCOMPARE(start.name, "0123456789abcdef0123456789abcdef");
    QCOMPARE(start.text, userId);
    QCOMPARE(analytics.backend->calls("setAnalyticsUserID").first().text, userId);
    QCOMPARE(analytics.backend->calls("setCrashReportingUserID").first().text, userId);
}

// A backend that reports itself configured must not be configured again, but it still needs the
// user ID, so setup can't simply return early.
void tst_AnalyticsGateway::setupDoesNotConfigureTwice()
{
    FakeAnalytics analytics(Configuration::appStore);
    analytics.backend->configured = true;
    AnalyticsGateway::setup();
    QVERIFY(analytics.backend->calls("configure").isEmpty());
    QCOMPARE(analytics.backend->calls("setAnalyticsUserID").size(), 1);
}

// Each row gives the two answers the backend will make and the one log line that must follow. An
// ID answer without a value is no error: it is logged at info level with "invalid" in place of the
// ID.
void tst_AnalyticsGateway::tokens_data()
{
    using Backend = AppBackendClient;
    QTest::addColumn<TokenAnswer>("token");
    QTest::addColumn<IdAnswer>("id");
    QTest::addColumn<Scrivano::Level>("level");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("askedForId");

    // The token's text is easy to recognise, so that the test can search all the recorded calls
    // for it.
    const Backend::InstallationToken token{"SECRET-TOKEN-TEXT", QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5), Qt::UTC)};
    QTest::newRow("token and id") << TokenAnswer(token) << IdAnswer(std::optional<QString>("fid-1"))
                                  << Scrivano::Level::info
                                  << "Installation auth token obtained\nExpiration date: 2027-01-02 03:04:05 +0000"
                                     "\nInstallation ID: fid-1"
                                  << true;
    QTest::newRow("token without id") << TokenAnswer(token) << IdAnswer(std::optional<QString>())
                                      << Scrivano::Level::info
                                      << "Installation auth token obtained\nExpiration date: 2027-01-02 03:04:05 +0000"
                                         "\nInstallation ID: invalid"
                                      << true;
    // When the token fails, the ID must not be requested at all. The row still supplies an ID
    // answer, which would show up in the log if it were.
    QTest::newRow("token error") << TokenAnswer(Backend::Failure{"offline"}) << IdAnswer(std::optional<QString>("x"))
                                 << Scrivano::Level::error << "Error fetching token: offline" << false;
    QTest::newRow("id error") << TokenAnswer(token) << IdAnswer(Backend::Failure{"no id"}) << Scrivano::Level::error
                              << "Error fetching Installation ID: no id" << true;
}

// The fake backend answers inside the call, so all results are in place when prepareTokens
// returns. The answers must be set before that call.
void tst_AnalyticsGateway::tokens()
{
    QFETCH(TokenAnswer, token);
    QFETCH(IdAnswer, id);
    QFETCH(Scrivano::Level, level);
    QFETCH(QString, message);
    QFETCH(bool, askedForId);
    FakeAnalytics analytics(Configuration::appStore);
    analytics.backend->tokenAnswer = token;
    analytics.backend->idAnswer = id;
    AnalyticsGateway::prepareTokens();

    QCOMPARE(analytics.backend->calls("authToken").first().text, "false"); // no forced refresh
    QCOMPARE(analytics.backend->calls("installationID").size(), askedForId ? 1 : 0);
    // Comparing the full list proves two things at once: exactly one line is logged, and its text
    // holds the expiry date and the ID but not the token.
    QCOMPARE(analytics.messages(), QStringList{message});
    QCOMPARE(analytics.log->lines().front().level, level);
    // The token's text goes nowhere: not into the log, not to any client.
    for (const RecordedCall &call : analytics.backend->calls() + analytics.product->calls())
        QVERIFY(!call.text.contains("SECRET") && !call.name.contains("SECRET"));
}

void tst_AnalyticsGateway::screenViewNamesWin()
{
    FakeAnalytics analytics(Configuration::appStore);
    // The extra parameters carry a "screen_name" of their own. The modifier's name must replace
    // "stale", while "open_point", which clashes with nothing, is passed on.
    LoggedAnalyticsModifier modifier("RecipeDetail", "RecipeDetailView",
                                     {{"screen_name", "stale"}, {"open_point", "app_search"}});
    modifier.contentDidAppear();
    modifier.contentDidAppear(); // each appearance is a view

    const QList<RecordedCall> sent = analytics.product->calls("logEvent");
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.first().name, "screen_view");
    QCOMPARE(*sent.first().parameters, (QVariantMap{{"screen_name", "RecipeDetail"},
                                                    {"screen_class", "RecipeDetailView"},
                                                    {"open_point", "app_search"}}));
    // The line names the modifier, not the screen that appeared.
    QVERIFY(QString::fromStdString(analytics.log->lines().front().file).endsWith("LoggedAnalyticsModifier.cpp"));
}

// Covers the same modifier created from QML, where its properties are set by name and the
// JavaScript object for extraParameters must arrive as a map.
void tst_AnalyticsGateway::screenViewFromQml()
{
    FakeAnalytics analytics(Configuration::appStore);
    // Registered before the component is loaded, since the import in its source could not be
    // resolved otherwise.
    qmlRegisterType<LoggedAnalyticsModifier>("Savoro.Analytics", 1, 0, "LoggedAnalyticsModifier");
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Savoro.Analytics\n"
                      "LoggedAnalyticsModifier { screenName: 'Discover'; screenClass: 'DiscoverView';"
                      " extraParameters: ({ language: 'en' }); Component.onCompleted: contentDidAppear() }",
                      QUrl());
    // create() gives the object to the caller, hence the unique_ptr. Declared after the engine, it
    // is destroyed before it. Component.onCompleted runs during create(), so the event is already
    // recorded when the call returns.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(*analytics.product->calls("logEvent").first().parameters,
             (QVariantMap{{"screen_name", "Discover"}, {"screen_class", "DiscoverView"}, {"language", "en"}}));
}

// The gateway and this system's clients are used from list providers' threads too:
// every event arrives, and every line of the outboxes is whole.
void tst_AnalyticsGateway::eventsFromSeveralThreadsReachTheOutboxWhole()
{
    const QString productFile = JsonLinesOutbox::pathInAppGroup("threads-product.jsonl");
    const QString backendFile = JsonLinesOutbox::pathInAppGroup("threads-backend.jsonl");
    // Starts from the local dependencies and replaces the clients, the configuration and the
    // logger. A release configuration is needed, because in the others the events would not reach
    // the clients.
    AnalyticsGateway::Dependencies dependencies = AnalyticsGateway::localDependencies();
    dependencies.productAnalytics = std::make_shared<LocalProductAnalyticsClient>(productFile);
    dependencies.appBackend = std::make_shared<LocalAppBackendClient>(backendFile);
    dependencies.configuration = Configuration::appStore;
    auto log = std::make_shared<RecordingHandler>();
    dependencies.logger = Scrivano::Logger("SavoroKit", log);
    AnalyticsGateway::setDependencies(dependencies);

    constexpr int threads = 6;
    constexpr int eventsPerThread = 150;
    QList<QThread *> workers;
    for (int t = 0; t < threads; ++t) {
        // t is captured by value, because the loop goes on changing it while the threads run.
        workers.append(QThread::create([t] {
            for (int i = 0; i < eventsPerThread; ++i) {
                AnalyticsGateway::logEvent("recipe_open", QVariantMap{{"thread", t}, {"i", i}});
                // One property a call, so the backend writes one line for it. A second key here
                // would add a backend line and upset the count below.
                AnalyticsGateway::setUserProperties({{"recipe_count", i}});
            }
        }));
        workers.last()->start();
    }
    for (QThread *worker : workers) {
        // A QThread must not be deleted while it runs, so each worker is waited for, up to 30
        // seconds, before its delete.
        QVERIFY(worker->wait(30000));
        delete worker;
    }

    const QList<QJsonObject> product = readJsonLines(productFile);
    const QList<QJsonObject> backend = readJsonLines(backendFile);
    // Each round writes one event and one property line to each file: 2 * 6 * 150 = 1,800. The log
    // gets 900 lines, since user properties are not logged. A torn line makes readJsonLines return
    // nothing, so it fails here too.
    QCOMPARE(product.size(), 2 * threads * eventsPerThread);
    QCOMPARE(backend.size(), 2 * threads * eventsPerThread);
    QCOMPARE(int(log->lines().size()), threads * eventsPerThread);
    // Counts distinct events, because a lost event and a doubled one would cancel out in the
    // totals. Each pair of thread and i occurs once, and QJsonObject sorts its keys, so equal
    // parameters give equal text.
    QSet<QString> seen;
    for (const QJsonObject &entry : product)
        if (entry.value("call") == "logEvent")
            seen.insert(QJsonDocument(entry.value("parameters").toObject()).toJson(QJsonDocument::Compact));
    QCOMPARE(seen.size(), threads * eventsPerThread);
}

// This system's clients: the API key is not written, and the installation client,
// having no backend, fails so that the failure is logged instead of a token.
void tst_AnalyticsGateway::localClientsKeepNoSecrets()
{
    const QString productFile = JsonLinesOutbox::pathInAppGroup("secrets-product.jsonl");
    const QString backendFile = JsonLinesOutbox::pathInAppGroup("secrets-backend.jsonl");
    AnalyticsGateway::Dependencies dependencies = AnalyticsGateway::localDependencies();
    dependencies.productAnalytics = std::make_shared<LocalProductAnalyticsClient>(productFile);
    dependencies.appBackend = std::make_shared<LocalAppBackendClient>(backendFile);
    dependencies.productAnalyticsAPIKey = "0123456789abcdef0123456789abcdef";
    auto log = std::make_shared<RecordingHandler>();
    dependencies.logger = Scrivano::Logger("SavoroKit", log);
    AnalyticsGateway::setDependencies(dependencies);

    AnalyticsGateway::setup();
    AnalyticsGateway::prepareTokens();

    QFile product(productFile);
    QVERIFY(product.open(QIODevice::ReadOnly));
    const QByteArray productText = product.readAll();
    // Shows that the start call was really written, so the missing key below can't be explained by
    // an empty file.
    QVERIFY(productText.contains(AppEnvironment::userIdentifier().toUtf8()));
    // The text searched for is half of the key, which finds a shortened key as well as the whole
    // one.
    QVERIFY(!productText.contains("0123456789abcdef"));
    QCOMPARE(int(log->lines().size()), 1);
    QCOMPARE(QString::fromStdString(log->lines().front().message),
             "Error fetching token: " + LocalAppBackendClient::unavailableDescription());
    QStringList calls;
    for (const QJsonObject &entry : readJsonLines(backendFile))
        calls.append(entry.value("call").toString());
    // The list ends with authToken: after the token failure no installation ID is requested.
    QCOMPARE(calls, QStringList({"setCrashCollectionEnabled", "configure", "setAnalyticsUserID",
                                 "setCrashReportingUserID", "authToken"}));
}

// Writes well past the limit and checks that the outbox moves older lines to a second file ending
// in ".1" and keeps the newest in the main one.
void tst_AnalyticsGateway::outboxStaysBounded()
{
    const QString path = JsonLinesOutbox::pathInAppGroup("bounded.jsonl");
    JsonLinesOutbox outbox(path, 400);
    // The bare entry {"call":"logEvent","i":0} takes 25 characters, so 40 entries need at least
    // 1,000 bytes against a limit of 400.
    for (int i = 0; i < 40; ++i)
        outbox.append({{"call", "logEvent"}, {"i", i}});
    // The 200 bytes on top leave room for the file to pass the limit by its last line.
    QVERIFY(QFileInfo(path).size() < 400 + 200);
    QVERIFY(QFileInfo(path + ".1").size() < 400 + 200);
    const QList<QJsonObject> newest = readJsonLines(path);
    QVERIFY(!newest.isEmpty());
    QCOMPARE(newest.last().value("i").toInt(), 39);
    // QFileInfo reports size 0 for a file that does not exist, so the size check above would pass
    // without one. This proves that the older file is there and its lines are whole.
    QVERIFY(!readJsonLines(path + ".1").isEmpty());
}

// The Q_OBJECT class is declared in this .cpp file and not in a header, so its moc output is
// included below, after the class.
QTEST_MAIN(tst_AnalyticsGateway)
#include "tst_analyticsgateway.moc"
