/*
 * Checks the text side of logging, such as line layout, timestamps, escaping and function names,
 * and then what a Logger hands to its handler. The text functions are called directly with tables
 * of input and expected output. For the rest a Logger or a fan-out is built on RecordingHandler,
 * which stores lines unfiltered, and the stored lines are compared. The last test reads an error
 * back out of the metadata keys that the error form of critical writes.
 */
#include "RecordingHandler.h"

#include <Core/LogLine.h>
#include <Core/Logger.h>
#include <Handlers/CrashlyticsLogHandler.h>
#include <Handlers/MultiLogHandler.h>

#include <QTest>

#include <cstdlib>
#include <ctime>

using namespace Scrivano;

// Lets Level serve as a column type in the data tables. It has to stand at global scope and ahead
// of the first use as a column.
Q_DECLARE_METATYPE(Scrivano::Level)

namespace {

// A metadata value that is an object with a description and not a string, for tests where the two
// are treated differently.
struct Described final : StringConvertible
{
    explicit Described(std::string text) : text(std::move(text)) {}
    std::string description() const override { return text; }
    std::string text;
};

MetadataValue described(const char *text)
{
    return MetadataValue(std::make_shared<const Described>(text));
}

QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

class TestLogger : public QObject
{
    Q_OBJECT

private slots:
    void lineText_data();
    void lineText();
    void fileBaseName_data();
    void fileBaseName();
    void timestampIsLocalTime_data();
    void timestampIsLocalTime();
    void functionName_data();
    void functionName();
    void callSiteIsTheCaller();
    void categoryReplacesCallersCategory();
    void levelFiltering_data();
    void levelFiltering();
    void uncategorisedLineShowsDefault();
    void criticalWithError();
    void fanOutPassesLevelAndMetadataOn();
    void emptyFanOut();
    void errorFromMetadata_data();
    void errorFromMetadata();
    void loggedValuesStayOneBoundedLine_data();
    void loggedValuesStayOneBoundedLine();
    void longValuesAreCut();
    void longMessagesAreCutKeepingTheirLines();
};

// Control characters and Unicode line breaks are written as visible escapes, so a value cannot
// start a new line in the log. In the forged row the newline becomes a backslash and an n, and the
// rest of the text stays on the same line.
void TestLogger::loggedValuesStayOneBoundedLine_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("logged");
    QTest::newRow("plain") << QByteArray("savoro://recipe?id=1") << QByteArray("savoro://recipe?id=1");
    QTest::newRow("newline forging a line")
        << QByteArray("savoro://x\n2026-05-01 08:15:02 [SavoroApp] [UI] <Info> forged")
        << QByteArray("savoro://x\\n2026-05-01 08:15:02 [SavoroApp] [UI] <Info> forged");
    QTest::newRow("carriage return, tab, escape, delete")
        << QByteArray("a\rb\tc\x1b[2Jd\x7f") << QByteArray("a\\rb\\tc\\x1b[2Jd\\x7f");
    // The literals are split because a hex escape takes in every hex digit that follows: \x85
    // directly before b would be read as one longer escape.
    QTest::newRow("next line and line separator")
        << QByteArray("a\xC2\x85" "b\xE2\x80\xA8" "c") << QByteArray("a\\u0085b\\u2028c");
    // A backslash already in the value is not doubled, so these two characters read the same as an
    // escaped newline.
    QTest::newRow("other characters kept") << QByteArray("Cr\xC3\xA8me \xF0\x9F\x8D\xB2 \\n")
                                           << QByteArray("Cr\xC3\xA8me \xF0\x9F\x8D\xB2 \\n");
}

void TestLogger::loggedValuesStayOneBoundedLine()
{
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, logged);
    QCOMPARE(QByteArray::fromStdString(LogLine::value(value.toStdString())), logged);
}

void TestLogger::longValuesAreCut()
{
    // A 130 KB link, with a character of several bytes right at the cut.
    std::string link = "https://example.org/?q=" + std::string(LogLine::maxValueBytes - 24, 'a') + "\xC3\xA8";
    // The address part is 23 bytes and the run of a's is maxValueBytes - 24, so the two-byte
    // character begins on the last byte allowed and ends one byte past it. Cutting by byte count
    // alone would split it.
    link += std::string(130 * 1024, 'b');
    const std::string value = LogLine::value(link);
    // The 32 bytes leave room for the closing note that tells how much was cut.
    QVERIFY(value.size() < LogLine::maxValueBytes + 32);
    QVERIFY(LogLine::isValidUtf8(value));
    QVERIFY(value.starts_with("https://example.org/?q=aaa"));
    QVERIFY2(value.ends_with(" more bytes]"), value.substr(value.size() - 40).c_str());
}

// Messages, unlike values, keep their newlines; only their length is limited. RecordingHandler
// stores what it gets, so the cut seen here was made before the handler was called.
void TestLogger::longMessagesAreCutKeepingTheirLines()
{
    auto handler = std::make_shared<RecordingHandler>();
    Logger logger("SavoroApp", handler);
    logger.info("Two\nlines", Category::app);
    logger.info("Long " + std::string(130 * 1024, 'b'), Category::app);
    const auto lines = handler->lines();
    QCOMPARE(lines.at(0).message, std::string("Two\nlines"));
    QVERIFY(lines.at(1).message.size() < LogLine::maxMessageBytes + 32);
    QVERIFY(lines.at(1).message.ends_with(" more bytes]"));
}

// head ends with the opening bracket of the level and tail begins with its closing one, so each
// row adds only symbol and name. Info, warning and error carry the variation selector U+FE0F after
// their symbol, the other levels do not.
void TestLogger::lineText_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("expected");

    const QString tail = QStringLiteral("> App will terminate [HearthwiseApp.applicationWillTerminate(_:)]");
    const QString head = QStringLiteral("2026-05-01 08:15:02 [SavoroApp] [Application] <");
    QTest::newRow("trace") << Level::trace << "Application" << head + QStringLiteral("\U0001F50D Trace") + tail;
    QTest::newRow("debug, no variation selector")
        << Level::debug << "Application" << head + QStringLiteral("\U0001F6E0 Debug") + tail;
    QTest::newRow("info") << Level::info << "Application" << head + QStringLiteral("\u2139\uFE0F Info") + tail;
    QTest::newRow("notice") << Level::notice << "Application" << head + QStringLiteral("\U0001F514 Notice") + tail;
    QTest::newRow("warning") << Level::warning << "Application"
                             << head + QStringLiteral("\u26A0\uFE0F Warning") + tail;
    QTest::newRow("error") << Level::error << "Application" << head + QStringLiteral("\u203C\uFE0F Error") + tail;
    QTest::newRow("critical") << Level::critical << "Application"
                              << head + QStringLiteral("\U0001F6A8 Critical") + tail;
    QTest::newRow("default category")
        << Level::info << "default"
        << QStringLiteral("2026-05-01 08:15:02 [SavoroApp] [default] <\u2139\uFE0F Info") + tail;
}

void TestLogger::lineText()
{
    QFETCH(Level, level);
    QFETCH(QString, category);
    QFETCH(QString, expected);
    const CallSite site("/src/Hearthwise/HearthwiseApp.swift", "applicationWillTerminate(_:)", 42);
    // The timestamp is passed in as finished text, so neither clock nor time zone affects this
    // test. The line number 42 is not part of the expected text.
    const std::string line = LogLine::text("2026-05-01 08:15:02", "SavoroApp", level, "App will terminate",
                                           category.toStdString(), site);
    QCOMPARE(q(line), expected);
}

// Only the last extension goes, so Archive.tar.gz gives Archive.tar, and a dot at the start of the
// name does not count as the beginning of an extension.
void TestLogger::fileBaseName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("full path") << "/home/cook/Savoro/Data/CoreDataService.cpp" << "CoreDataService";
    QTest::newRow("bare name") << "CoreDataService" << "CoreDataService";
    QTest::newRow("two extensions") << "src/Archive.tar.gz" << "Archive.tar";
    QTest::newRow("hidden file") << "src/.profile" << ".profile";
}

void TestLogger::fileBaseName()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(q(std::string(LogLine::fileBaseName(path.toStdString()))), expected);
}

void TestLogger::timestampIsLocalTime_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("expected");
    // 2026-05-01 06:15:02 UTC
    QTest::newRow("UTC") << QByteArray("UTC") << "2026-05-01 06:15:02";
    // Berlin is two hours ahead of UTC in May: 06:15:02 becomes 08:15:02.
    QTest::newRow("summer time east") << QByteArray("Europe/Berlin") << "2026-05-01 08:15:02";
    // New York is four hours behind in May: 06:15:02 becomes 02:15:02.
    QTest::newRow("west of UTC") << QByteArray("America/New_York") << "2026-05-01 02:15:02";
}

void TestLogger::timestampIsLocalTime()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, expected);
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", zone);
    // The C library needs tzset to take note of the new TZ. Both are put back before the
    // comparison, which returns from the test when it fails and would otherwise leave the zone
    // changed.
    tzset();
    const std::string stamp = LogLine::timestamp(std::time_t(1777616102));
    qputenv("TZ", saved);
    tzset();
    QCOMPARE(q(stamp), expected);
}

// The input is a full signature as compilers print it; return type, scopes, parameters and
// trailing qualifiers have to go.
void TestLogger::functionName_data()
{
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QString>("expected");
    QTest::newRow("member") << "void CoreDataService::saveRecipe(const Recipe&)" << "saveRecipe";
    QTest::newRow("free function") << "int main(int, char**)" << "main";
    QTest::newRow("namespaced, template return")
        << "std::vector<int> Importer::Stages::collect(const Page&) const" << "collect";
    // The template arguments belong to the name and stay, while the bracketed note after the
    // parameters is dropped.
    QTest::newRow("template function") << "void Store::fetch<Recipe>(Query) [with T = Recipe]" << "fetch<Recipe>";
    // A lambda has no name of its own, so the function around it is shown.
    QTest::newRow("lambda names its function") << "Timers::start()::<lambda()>" << "start";
    // The first pair of parentheses is part of the name here; cutting at the first one would leave
    // just "operator".
    QTest::newRow("call operator") << "bool Matcher::operator()(int) const" << "operator()";
    // The < belongs to the operator and must not be taken for the start of template arguments.
    QTest::newRow("comparison operator") << "bool operator<(const A&, const A&)" << "operator<";
}

void TestLogger::functionName()
{
    QFETCH(QString, signature);
    QFETCH(QString, expected);
    const std::string text = signature.toStdString();
    QCOMPARE(q(std::string(CallSite::functionName(text))), expected);
}

void TestLogger::callSiteIsTheCaller()
{
    auto handler = std::make_shared<RecordingHandler>();
    Logger logger("SavoroKit", handler);
    // The logging call has to stay on the very next line. Even a blank line or a comment between
    // the two would make the expected number wrong.
    const auto line = __LINE__ + 1;
    logger.info("Store loaded", Category::coreData);

    const auto lines = handler->lines();
    QCOMPARE(lines.size(), 1u);
    // Only the end is compared, because the folder part of the path depends on how the build names
    // its sources.
    QVERIFY(lines[0].file.ends_with("tst_logger.cpp"));
    QCOMPARE(q(lines[0].function), QStringLiteral("callSiteIsTheCaller"));
    QCOMPARE(lines[0].line, std::uint32_t(line));
}

// The category argument wins over a "category" key in the caller's metadata: "Mine" becomes
// "CoreData", while the other key passes through.
void TestLogger::categoryReplacesCallersCategory()
{
    auto handler = std::make_shared<RecordingHandler>();
    Logger logger("SavoroKit", handler);
    logger.info("Saved", Category::coreData, Metadata{{"category", "Mine"}, {"recipe", "Soup"}});

    const auto lines = handler->lines();
    QCOMPARE(lines.size(), 1u);
    const Metadata expected{{"category", "CoreData"}, {"recipe", "Soup"}};
    QVERIFY(lines[0].metadata == expected);
}

// The operation number picks a case of the switch in the test, so the two have to be changed
// together. For rows that do not pass, the level column is not looked at.
void TestLogger::levelFiltering_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<Level>("level");
    QTest::newRow("verbose") << 0 << false << Level::trace;
    QTest::newRow("debug") << 1 << false << Level::debug;
    QTest::newRow("info") << 2 << true << Level::info;
    QTest::newRow("warning") << 3 << true << Level::warning;
    QTest::newRow("error") << 4 << true << Level::error;
    QTest::newRow("critical") << 5 << true << Level::critical;
    QTest::newRow("log at notice") << 6 << true << Level::notice;
    QTest::newRow("log at debug") << 7 << false << Level::debug;
}

void TestLogger::levelFiltering()
{
    QFETCH(int, operation);
    QFETCH(bool, passes);
    QFETCH(Level, level);
    // The handler's level is what the logger goes by. Since the handler's log does not filter, a
    // line missing below was stopped by the logger.
    auto handler = std::make_shared<RecordingHandler>(Level::info);
    Logger logger("SavoroKit", handler);
    const Category category = "Timers";
    switch (operation) {
    case 0: logger.verbose("line", category); break;
    case 1: logger.debug("line", category); break;
    case 2: logger.info("line", category); break;
    case 3: logger.warning("line", category); break;
    case 4: logger.error("line", category); break;
    case 5: logger.critical("line", category); break;
    case 6: logger.log(Level::notice, "line", category); break;
    case 7: logger.log(Level::debug, "line", category); break;
    }
    const auto lines = handler->lines();
    QCOMPARE(lines.size(), passes ? 1u : 0u);
    // Needed before lines[0] is touched, as the list is empty for a line that was held back.
    if (passes) {
        QCOMPARE(lines[0].level, level);
        QCOMPARE(q(LogLine::categoryText(lines[0].metadata)), QStringLiteral("Timers"));
    }
}

void TestLogger::uncategorisedLineShowsDefault()
{
    auto handler = std::make_shared<RecordingHandler>();
    Logger logger("SavoroKit", handler);
    // The logger must pass missing metadata on as missing and not put an empty set in its place;
    // categoryText gives "default" for both.
    logger.logUncategorised(Level::notice, "Plain");
    logger.logUncategorised(Level::notice, "Empty metadata", Metadata{});

    const auto lines = handler->lines();
    QCOMPARE(lines.size(), 2u);
    QVERIFY(!lines[0].metadata);
    QCOMPARE(q(LogLine::categoryText(lines[0].metadata)), QStringLiteral("default"));
    QCOMPARE(q(LogLine::categoryText(lines[1].metadata)), QStringLiteral("default"));
}

void TestLogger::criticalWithError()
{
    auto handler = std::make_shared<RecordingHandler>();
    Logger logger("SavoroKit", handler);
    // The user info mixes a plain text, a nested set and a list, to show how each is turned into
    // text.
    const Error error{"NSCocoaErrorDomain", -134030,
                      Metadata{{"path", "/tmp/Savoro.sqlite"},
                               {"reason", MetadataValue(Metadata{{"sqlite", "13"}, {"text", "disk full"}})},
                               {"attempts", MetadataValue(std::vector<MetadataValue>{"1", "2"})}},
                      "The disk is full."};
    // The caller's errorDomain has to give way to the error's own domain, while recipe is kept.
    logger.critical(error, "Failed to save recipe", Category::coreData,
                    Metadata{{"errorDomain", "Caller"}, {"recipe", "Soup"}});

    const auto lines = handler->lines();
    QCOMPARE(lines.size(), 1u);
    QCOMPARE(lines[0].level, Level::critical);
    QCOMPARE(q(lines[0].message), QStringLiteral("Failed to save recipe - The disk is full."));
    // The code travels as text, and nested values as their descriptions: the list of "1" and "2"
    // becomes "[1, 2]", and the set becomes "[sqlite: 13, text: disk full]".
    const Metadata expected{
        {"category", "CoreData"},
        {"recipe", "Soup"},
        {"errorDomain", "NSCocoaErrorDomain"},
        {"errorCode", "-134030"},
        {"errorUserInfo", MetadataValue(Metadata{{"attempts", "[1, 2]"},
                                                 {"path", "/tmp/Savoro.sqlite"},
                                                 {"reason", "[sqlite: 13, text: disk full]"}})}};
    QVERIFY(lines[0].metadata == expected);

    // An error without a text of its own reads as its domain and code.
    logger.critical(Error{"Importer", 7, {}, {}}, "Import failed", "Importer");
    QCOMPARE(q(handler->lines().back().message), QStringLiteral("Import failed - Error Domain=Importer Code=7"));
}

void TestLogger::fanOutPassesLevelAndMetadataOn()
{
    // The two start at levels on either side of info, so the checks below show that the fan-out
    // both raises and lowers its handlers' levels.
    auto first = std::make_shared<RecordingHandler>(Level::trace);
    auto second = std::make_shared<RecordingHandler>(Level::critical);
    MultiLogHandler fanOut({first, second}, Level::info);
    QCOMPARE(first->logLevel(), Level::info);
    QCOMPARE(second->logLevel(), Level::info);

    fanOut.setLogLevel(Level::warning);
    QCOMPARE(fanOut.logLevel(), Level::warning);
    QCOMPARE(second->logLevel(), Level::warning);

    fanOut.setMetadataValue("user", "cook");
    QCOMPARE(second->metadataValue("user")->description(), std::string("cook"));
    // Changed on one handler behind the fan-out's back. The fan-out still answers "cook", the
    // value the first handler holds.
    second->setMetadataValue("user", "other");
    QCOMPARE(fanOut.metadataValue("user")->description(), std::string("cook"));
    // An empty optional removes the key from the handlers, even from the one where the value had
    // since been changed.
    fanOut.setMetadataValue("user", std::nullopt);
    QVERIFY(!second->metadataValue("user"));

    // Lines go to every handler, in order, with no level check of the fan-out's own.
    fanOut.log(Level::debug, "through", std::nullopt, "", CallSite("f.cpp", "f", 1));
    QCOMPARE(first->lines().size(), 1u);
    QCOMPARE(second->lines().size(), 1u);
}

// With no handler to ask, reading metadata has to give an empty result, and logging has to do
// nothing.
void TestLogger::emptyFanOut()
{
    MultiLogHandler fanOut({}, Level::info);
    QVERIFY(fanOut.metadata().empty());
    QVERIFY(!fanOut.metadataValue("category"));
    fanOut.log(Level::error, "nowhere", std::nullopt, "", CallSite("f.cpp", "f", 1));
}

// The code must be text that is a whole signed 64-bit decimal number, with an optional plus or
// minus in front. expectedCode is compared only in rows where an error is recorded.
void TestLogger::errorFromMetadata_data()
{
    QTest::addColumn<bool>("hasCode");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("codeAsObject");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<qint64>("expectedCode");
    QTest::newRow("decimal") << true << "42" << false << true << qint64(42);
    QTest::newRow("negative") << true << "-134030" << false << true << qint64(-134030);
    QTest::newRow("plus sign") << true << "+7" << false << true << qint64(7);
    QTest::newRow("lowest 64-bit") << true << "-9223372036854775808" << false << true
                                   << std::numeric_limits<qint64>::min();
    // One above the largest 64-bit value, 9223372036854775807, so it is refused and not wrapped or
    // clamped.
    QTest::newRow("beyond 64 bits") << true << "9223372036854775808" << false << false << qint64(0);
    QTest::newRow("letter") << true << "12a" << false << false << qint64(0);
    QTest::newRow("blank") << true << " 12" << false << false << qint64(0);
    QTest::newRow("empty") << true << "" << false << false << qint64(0);
    QTest::newRow("sign only") << true << "-" << false << false << qint64(0);
    // The same digits as a string would be accepted, but a code given as an object is not.
    QTest::newRow("code as object") << true << "12" << true << false << qint64(0);
    QTest::newRow("no code") << false << "" << false << false << qint64(0);
}

void TestLogger::errorFromMetadata()
{
    QFETCH(bool, hasCode);
    QFETCH(QString, code);
    QFETCH(bool, codeAsObject);
    QFETCH(bool, recorded);
    QFETCH(qint64, expectedCode);
    // The domain and one user-info value are given as objects; unlike the code, they are read
    // through their descriptions.
    Metadata metadata{{"category", "CoreData"},
                      {"errorDomain", described("NSCocoaErrorDomain")},
                      {"errorUserInfo", MetadataValue(Metadata{{"path", "/p"},
                                                               {"object", described("Recipe 3")},
                                                               {"nested", MetadataValue(Metadata{{"a", "b"}})},
                                                               {"list", MetadataValue(std::vector<MetadataValue>{"x"})}})}};
    // The row "no code" leaves the key out altogether, which is a different case from a code that
    // cannot be read.
    if (hasCode)
        metadata.insert_or_assign("errorCode", codeAsObject ? described(code.toUtf8().constData())
                                                            : MetadataValue(code.toStdString()));

    const auto error = CrashlyticsLogHandler::errorFromMetadata(metadata);
    QCOMPARE(error.has_value(), recorded);
    // error holds nothing in these rows, so it must not be dereferenced further down.
    if (!recorded)
        return;
    QCOMPARE(error->domain, std::string("NSCocoaErrorDomain"));
    QCOMPARE(qint64(error->code), expectedCode);
    const Metadata userInfo{{"path", "/p"}, {"object", "Recipe 3"}, {"nested", ""}, {"list", ""}};
    QVERIFY(error->userInfo == userInfo);
}

// Supplies a main that runs the private slots without a display. The moc output is included after
// it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestLogger)
#include "tst_logger.moc"
