/*
 * Checks how logged lines turn into breadcrumbs and recorded errors, and how the file reporter
 * stores both. Before each test a fresh RecordingReporter is installed as the shared crash
 * reporter, which CrashlyticsLogHandler reaches without being handed it, and it is taken away
 * again afterwards. The handler is driven directly, inside a fan-out and behind a Logger. The last
 * two tests use a FileCrashReporter of their own and read its file back after a flush.
 */
#include <Core/Logger.h>
#include <CrashReporting/FileCrashReporter.h>
#include <Handlers/CrashlyticsLogHandler.h>
#include <Handlers/MultiLogHandler.h>

#include <QFile>
#include <QTest>

#include <mutex>

using namespace Scrivano;

namespace {

// Keeps what it receives in plain public vectors. The mutex covers the writes; the tests read
// without it, which holds as long as they log from their own thread and look afterwards.
class RecordingReporter final : public CrashReporter
{
public:
    void log(const std::string &breadcrumb) override
    {
        std::lock_guard lock(mutex);
        breadcrumbs.push_back(breadcrumb);
    }
    void record(const Error &error) override
    {
        std::lock_guard lock(mutex);
        errors.push_back(error);
    }

    std::mutex mutex;
    std::vector<std::string> breadcrumbs;
    std::vector<Error> errors;
};

// Reads as [CoreDataService.saveRecipe] in the expected texts: folder, extension and line number
// do not appear there.
const CallSite site("/src/Data/CoreDataService.cpp", "saveRecipe", 12);

// The breadcrumb without its 19-character timestamp, which is the wall clock's.
QString untimed(const std::string &breadcrumb)
{
    // substr throws std::out_of_range for a breadcrumb shorter than 19 characters. The blank after
    // the timestamp stays, so the expected texts begin with one.
    return QString::fromStdString(breadcrumb.substr(19));
}

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestCrashReports : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aloneTheHandlerKeepsOnlyErrors();
    void inAFanOutInfoLinesBecomeBreadcrumbs();
    void errorFormOfCriticalRecordsTheError();
    void anyLineWithTheErrorKeysIsRecorded_data();
    void anyLineWithTheErrorKeysIsRecorded();
    void fileReporterWritesJsonLines();
    void fileReporterStaysBounded();

private:
    std::shared_ptr<RecordingReporter> m_reporter;
};

void TestCrashReports::init()
{
    m_reporter = std::make_shared<RecordingReporter>();
    CrashReporter::setShared(m_reporter);
}

void TestCrashReports::cleanup()
{
    CrashReporter::setShared(nullptr);
}

void TestCrashReports::aloneTheHandlerKeepsOnlyErrors()
{
    CrashlyticsLogHandler handler("SavoroKit");
    QCOMPARE(handler.logLevel(), Level::error);
    // No logger stands in front here, so it is the handler's own level that drops this line and
    // the next.
    handler.log(Level::info, "Quiet", Metadata{{"category", "UI"}}, "", site);
    handler.log(Level::warning, "Quiet too", Metadata{{"category", "UI"}}, "", site);
    handler.log(Level::error, "Heard", Metadata{{"category", "UI"}}, "", site);
    QCOMPARE(m_reporter->breadcrumbs.size(), 1u);
    QCOMPARE(untimed(m_reporter->breadcrumbs[0]),
             QStringLiteral(" [SavoroKit] [UI] <\u203C\uFE0F Error> Heard [CoreDataService.saveRecipe]"));
}

void TestCrashReports::inAFanOutInfoLinesBecomeBreadcrumbs()
{
    // The fan-out puts its info level on the handler it wraps, which by itself would stay at error
    // and drop the info line.
    Logger logger("SavoroKit", std::make_shared<MultiLogHandler>(
                                   std::vector<std::shared_ptr<LogHandler>>{
                                       std::make_shared<CrashlyticsLogHandler>("SavoroKit")},
                                   Level::info));
    logger.info("Store loaded", Category::coreData, std::nullopt, site);
    logger.debug("Not a breadcrumb", Category::coreData, std::nullopt, site);
    QCOMPARE(m_reporter->breadcrumbs.size(), 1u);
    QCOMPARE(untimed(m_reporter->breadcrumbs[0]),
             QStringLiteral(" [SavoroKit] [CoreData] <\u2139\uFE0F Info> Store loaded [CoreDataService.saveRecipe]"));
    QVERIFY(m_reporter->errors.empty());
}

void TestCrashReports::errorFormOfCriticalRecordsTheError()
{
    Logger logger("SavoroKit", std::make_shared<CrashlyticsLogHandler>("SavoroKit"));
    // The error's own text is joined to the message with a dash, and its domain, code and user
    // info must come out at the reporter as an Error again.
    logger.critical(Error{"NSCocoaErrorDomain", 134030,
                          Metadata{{"path", "/data/Savoro.sqlite"}, {"detail", MetadataValue(Metadata{{"a", "b"}})}},
                          "The store could not be saved."},
                    "Failed to save recipe", Category::coreData, std::nullopt, site);

    QCOMPARE(m_reporter->breadcrumbs.size(), 1u);
    QCOMPARE(untimed(m_reporter->breadcrumbs[0]),
             QStringLiteral(" [SavoroKit] [CoreData] <\U0001F6A8 Critical> Failed to save recipe - The store could "
                            "not be saved. [CoreDataService.saveRecipe]"));
    QCOMPARE(m_reporter->errors.size(), 1u);
    const Error &recorded = m_reporter->errors[0];
    QCOMPARE(QString::fromStdString(recorded.domain), QStringLiteral("NSCocoaErrorDomain"));
    QCOMPARE(recorded.code, 134030);
    // User-info values arrive as texts; a nested structure as its description.
    const Metadata userInfo{{"path", "/data/Savoro.sqlite"}, {"detail", "[a: b]"}};
    QVERIFY(recorded.userInfo == userInfo);
}

void TestCrashReports::anyLineWithTheErrorKeysIsRecorded_data()
{
    // The code has to be a number from its first to its last character: "4 " is refused although
    // it begins with one.
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("recorded");
    QTest::newRow("whole code") << "4" << true;
    QTest::newRow("trailing blank") << "4 " << false;
}

void TestCrashReports::anyLineWithTheErrorKeysIsRecorded()
{
    QFETCH(QString, code);
    QFETCH(bool, recorded);
    // Not the error form of critical: an error line that carries the keys itself.
    Logger logger("SavoroKit", std::make_shared<CrashlyticsLogHandler>("SavoroKit"));
    logger.error("Handed on", "Importer",
                 Metadata{{"errorDomain", "Importer"}, {"errorCode", code.toStdString()},
                          {"errorUserInfo", MetadataValue(Metadata{})}},
                 site);
    // The breadcrumb is written either way; a code that cannot be read costs only the error
    // record.
    QCOMPARE(m_reporter->breadcrumbs.size(), 1u);
    QCOMPARE(m_reporter->errors.size(), recorded ? 1u : 0u);
    if (recorded)
        QCOMPARE(m_reporter->errors[0].code, 4);
}

void TestCrashReports::fileReporterWritesJsonLines()
{
    const QString path = qEnvironmentVariable("SAVORO_GROUP_DIR") + "/CrashReports/crash-reports.jsonl";
    FileCrashReporter reporter(path.toStdString());
    // Holds a quote, a tab, a backslash and a newline. Each must be escaped, or the entry would no
    // longer be one line of valid JSON.
    reporter.log("2026-05-01 08:15:02 [SavoroKit] [UI] <x> Said \"hi\"\tthen\\left\n [A.b]");
    // The text "ignored" is absent from the expected entry, which carries domain, code and user
    // info alone.
    reporter.record(Error{"Importer", -3, Metadata{{"url", "https://example.org/soup"}}, "ignored"});
    reporter.flush();
    QCOMPARE(readFile(path),
             QStringLiteral("{\"breadcrumb\":\"2026-05-01 08:15:02 [SavoroKit] [UI] <x> Said \\\"hi\\\"\\tthen\\\\left\\n "
                            "[A.b]\"}\n"
                            "{\"nonFatal\":{\"domain\":\"Importer\",\"code\":-3,\"userInfo\":{\"url\":"
                            "\"https://example.org/soup\"}}}\n"));
}

void TestCrashReports::fileReporterStaysBounded()
{
    const QString path = qEnvironmentVariable("SAVORO_GROUP_DIR") + "/bounded.jsonl";
    // The 500 entries take 37 to 39 bytes each with their newline, 19390 in all against a limit of
    // 2000, so older ones have to go along the way.
    FileCrashReporter reporter(path.toStdString(), 2000);
    for (int i = 0; i < 500; ++i)
        reporter.log("breadcrumb number " + std::to_string(i));
    reporter.flush();
    const QString content = readFile(path);
    QVERIFY(content.size() <= 2000);
    // The lower bound catches trimming that throws nearly everything away.
    QVERIFY(content.size() >= 500);
    const QStringList entries = content.split('\n', Qt::SkipEmptyParts);
    // Entries must be dropped whole: a cut through the middle of one would leave a line without
    // its opening or its end.
    for (const QString &entry : entries)
        QVERIFY2(entry.startsWith("{\"breadcrumb\":\"breadcrumb number ") && entry.endsWith("\"}"), qPrintable(entry));
    QCOMPARE(entries.last(), QStringLiteral("{\"breadcrumb\":\"breadcrumb number 499\"}"));
}

// The class with Q_OBJECT lives in this source file, so the moc output has to be included below
// it.
QTEST_GUILESS_MAIN(TestCrashReports)
#include "tst_crashreports.moc"
