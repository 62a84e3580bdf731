/*
 * Checks how AppEnvironment picks its configuration, parses build numbers, names its keys and
 * keeps the user identifier, and how AttributionGateway records calls. The table-driven tests come
 * in pairs: a _data slot fills the rows and its namesake runs once for each of them. Sentinels in
 * the tables (-1, -999, an empty text) stand for "no result". The stores are shared by the whole
 * process, so init() clears the identifier before each test and each row. The last two tests write
 * through the real stores and read a record file back.
 */
#include "Environment/AppEnvironment.h"
#include "Environment/AttributionGateway.h"
#include "Settings/UbiquitousKeyValueStore.h"
#include "Settings/UserDefaults.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>

// Runs as the debug configuration, so the stored values use their real stores.
class AppEnvironmentTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void configurationRawValues_data();
    void configurationRawValues();
    void configurationChoice_data();
    void configurationChoice();
    void buildNumbers_data();
    void buildNumbers();
    void whatsNewKeyPerMinorVersion_data();
    void whatsNewKeyPerMinorVersion();
    void userIdentifier_data();
    void userIdentifier();
    void storedValuesUseTheirStores();
    void attributionRecordsItsCalls();

private:
    // Must be the very key AppEnvironment::userIdentifier() reads; with another one the seeded
    // rows would be ignored and a new identifier returned.
    const QString identifierKey = QStringLiteral("HearthwiseApp.userIdentifier");
};

// Both copies have to go. userIdentifier() leaves its result in both stores, so a leftover in
// either one would make the "neither copy" row return an old identifier instead of a new one.
void AppEnvironmentTest::init()
{
    UbiquitousKeyValueStore::defaultStore().removeObject(identifierKey);
    UserDefaults::shared().removeObject(identifierKey);
}

void AppEnvironmentTest::configurationRawValues_data()
{
    QTest::addColumn<QString>("rawValue");
    QTest::addColumn<int>("expected"); // -1: no case
    QTest::addColumn<bool>("isRelease");
    QTest::addColumn<bool>("isTesting");
    using C = AppEnvironment::Configuration;
    QTest::newRow("unitTesting") << "unitTesting" << int(C::unitTesting) << false << true;
    QTest::newRow("uiTesting") << "uiTesting" << int(C::uiTesting) << false << true;
    QTest::newRow("debug") << "debug" << int(C::debug) << false << false;
    // The two release cases have raw values with an underscore, unlike their enumerators. That is
    // why "appStore" is refused below.
    QTest::newRow("test_flight") << "test_flight" << int(C::testFlight) << true << false;
    QTest::newRow("app_store") << "app_store" << int(C::appStore) << true << false;
    // In the rows without a case the two bool columns are fillers: the test returns before it
    // compares them.
    QTest::newRow("case name is no raw value") << "appStore" << -1 << false << false;
    QTest::newRow("case differs") << "App_Store" << -1 << false << false;
    QTest::newRow("empty") << "" << -1 << false << false;
}

void AppEnvironmentTest::configurationRawValues()
{
    QFETCH(QString, rawValue);
    QFETCH(int, expected);
    QFETCH(bool, isRelease);
    QFETCH(bool, isTesting);
    const std::optional<AppEnvironment::Configuration> configuration =
        AppEnvironment::Configuration::fromRawValue(rawValue);
    // Leaving here keeps the empty optional from being dereferenced further down.
    if (expected < 0) {
        QVERIFY(!configuration);
        return;
    }
    QVERIFY(configuration);
    QCOMPARE(int(configuration->value()), expected);
    // The way back has to give the same text, so "test_flight" becomes testFlight and then
    // "test_flight" again.
    QCOMPARE(configuration->rawValue(), rawValue);
    QCOMPARE(configuration->isRelease(), isRelease);
    QCOMPARE(configuration->isTesting(), isTesting);
    QVERIFY(!configuration->isPreview());
}

void AppEnvironmentTest::configurationChoice_data()
{
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("expected");
    // The order of choice is the environment text, then the build text, then debug. A text that
    // names no case counts as absent, so "release" falls through to "app_store", and "x" with "y"
    // ends at debug without an error.
    QTest::newRow("environment wins") << "unitTesting" << "app_store" << "unitTesting";
    QTest::newRow("no environment") << "" << "test_flight" << "test_flight";
    QTest::newRow("unknown environment ignored") << "release" << "app_store" << "app_store";
    QTest::newRow("nothing valid") << "x" << "y" << "debug";
}

void AppEnvironmentTest::configurationChoice()
{
    QFETCH(QString, environment);
    QFETCH(QString, build);
    QFETCH(QString, expected);
    QCOMPARE(AppEnvironment::configurationFrom(environment, build).rawValue(), expected);
}

void AppEnvironmentTest::buildNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected"); // -999: not a decimal integer
    QTest::newRow("plain") << "42" << qint64(42);
    QTest::newRow("leading plus") << "+12" << qint64(12);
    QTest::newRow("negative") << "-3" << qint64(-3);
    QTest::newRow("trailing letter") << "12a" << qint64(-999);
    QTest::newRow("dotted") << "1.2" << qint64(-999);
    // Blanks are not skipped, while a leading plus sign is accepted.
    QTest::newRow("space") << " 12" << qint64(-999);
    QTest::newRow("empty") << "" << qint64(-999);
    // Beyond 9223372036854775807, the largest qint64, the parse has to give nothing rather than a
    // wrapped or clamped number.
    QTest::newRow("too large") << "99999999999999999999" << qint64(-999);
}

void AppEnvironmentTest::buildNumbers()
{
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    const std::optional<qint64> parsed = AppEnvironment::parseBuildNumber(text);
    // A missing result is folded into -999, so no row may use -999 as a real build number.
    QCOMPARE(parsed.value_or(-999), expected);
}

void AppEnvironmentTest::whatsNewKeyPerMinorVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("key");
    // The key holds the version without its last component: "2.5.1" gives 2.5 and "3.0" gives 3. A
    // bare "7" has nothing left, hence the two dots in a row.
    QTest::newRow("patch release") << "2.5.1" << "HearthwiseApp.2.5.needShowWhatsNew";
    QTest::newRow("minor release") << "3.0" << "HearthwiseApp.3.needShowWhatsNew";
    QTest::newRow("bare major") << "7" << "HearthwiseApp..needShowWhatsNew";
}

void AppEnvironmentTest::whatsNewKeyPerMinorVersion()
{
    QFETCH(QString, version);
    QFETCH(QString, key);
    QCOMPARE(AppEnvironment::whatsNewKey(version), key);
}

void AppEnvironmentTest::userIdentifier_data()
{
    QTest::addColumn<QString>("cloud");
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("expected"); // empty: a new identifier
    QTest::newRow("neither copy") << "" << "" << "";
    QTest::newRow("copies differ: cloud wins") << "CLOUD-ID" << "LOCAL-ID" << "CLOUD-ID";
    QTest::newRow("only local") << "" << "LOCAL-ID" << "LOCAL-ID";
    QTest::newRow("only cloud") << "CLOUD-ID" << "" << "CLOUD-ID";
}

void AppEnvironmentTest::userIdentifier()
{
    QFETCH(QString, cloud);
    QFETCH(QString, local);
    QFETCH(QString, expected);
    // An empty cell means that the key is absent, not that an empty text is stored; init() has
    // already removed it.
    if (!cloud.isEmpty())
        UbiquitousKeyValueStore::defaultStore().setValue(identifierKey, cloud);
    if (!local.isEmpty())
        UserDefaults::shared().setValue(identifierKey, local);

    const QString identifier = AppEnvironment::userIdentifier();
    if (expected.isEmpty()) {
        // A new identifier is an upper-case UUID without braces. The \A and \z anchors cover the
        // whole text, so even a trailing newline would fail.
        static const QRegularExpression upperUuid(
            QStringLiteral("\\A[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\z"));
        QVERIFY2(upperUuid.match(identifier).hasMatch(), qPrintable(identifier));
    } else {
        QCOMPARE(identifier, expected);
    }
    // Whatever the source was, both stores agree afterwards. In the "copies differ" row the local
    // LOCAL-ID is overwritten with CLOUD-ID.
    QCOMPARE(UbiquitousKeyValueStore::defaultStore().string(identifierKey), std::optional<QString>(identifier));
    QCOMPARE(UserDefaults::shared().string(identifierKey), std::optional<QString>(identifier));
    // A second call returns the same text, which shows for the "neither copy" row that the new
    // identifier was kept and not made afresh.
    QCOMPARE(AppEnvironment::userIdentifier(), identifier);
}

void AppEnvironmentTest::storedValuesUseTheirStores()
{
    QCOMPARE(AppEnvironment::configuration().rawValue(), QStringLiteral("debug"));
    QVERIFY(AppEnvironment::needShowWhatsNew().value());
    // Compares addresses, so it has to be the same store object and not merely an equal one. The
    // cast gives both sides the same pointer type.
    QCOMPARE(&AppEnvironment::needShowWhatsNew().store(), static_cast<KeyValueStore *>(&UserDefaults::standard()));
    QCOMPARE(AppEnvironment::needShowWhatsNewInCurrentVersion().key(),
             AppEnvironment::whatsNewKey(AppEnvironment::currentVersion()));

    // Whole seconds in UTC keep the comparison independent of the machine's time zone and of lost
    // milliseconds.
    const QDateTime installed = QDateTime::fromSecsSinceEpoch(1700000000, QTimeZone::utc());
    AppEnvironment::installDate().setValue(installed);
    // Reads by the literal key instead of through installDate(), which proves the store and the
    // key and not just a round trip.
    QCOMPARE(UbiquitousKeyValueStore::defaultStore().object(QStringLiteral("HearthwiseApp.installDate")),
             QVariant(installed));
    AppEnvironment::installBuild().setValue(12);
    QCOMPARE(UbiquitousKeyValueStore::defaultStore().integer(QStringLiteral("HearthwiseApp.installBuild")),
             std::optional<qint64>(12));
}

void AppEnvironmentTest::attributionRecordsItsCalls()
{
    AttributionGateway gateway;
    gateway.setup();
    gateway.didBecomeActive();
    QCOMPARE(gateway.recordedCalls(), (QStringList{"setup", "didBecomeActive"}));

    QFile file(AttributionGateway::defaultRecordFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Each call is one JSON object on its own line. Without trimmed() a final newline would add an
    // empty last element and spoil the count of two.
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    const QJsonObject setup = QJsonDocument::fromJson(lines.at(0)).object();
    QCOMPARE(setup.value("call").toString(), QStringLiteral("setup"));
    // The identifier can be asked for after the fact because userIdentifier() keeps returning the
    // stored one.
    QCOMPARE(setup.value("userIdentifier").toString(), AppEnvironment::userIdentifier());
    QCOMPARE(QJsonDocument::fromJson(lines.at(1)).object().value("call").toString(), QStringLiteral("didBecomeActive"));
}

QTEST_GUILESS_MAIN(AppEnvironmentTest)
#include "tst_appenvironment.moc"
