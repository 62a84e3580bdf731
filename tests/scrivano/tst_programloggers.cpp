/*
 * Logs through the loggers that ProgramLoggers hands out and compares the files they produce with
 * fixed text. A test logs, calls flush() so that the queued lines are on disk, then reads the day
 * file or crash report with the times masked. The slots depend on their order: the last one
 * expects the critical line written by the one before it.
 */
#include "Logging/FileManager.h"
#include "Logging/ProgramLoggers.h"

#include <CrashReporting/FileCrashReporter.h>
#include <Handlers/FileLogHandler.h>
#include <Handlers/MultiLogHandler.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace Scrivano;

namespace {

// Waits until the logger's day-file and crash-report queues have written everything.
void flush(Logger &logger)
{
    // The logger fans out to several handlers, and only the file handlers among them have a queue
    // to wait for here. The crash reporter is shared by the process, so it is fetched separately.
    const auto fanOut = std::dynamic_pointer_cast<MultiLogHandler>(logger.handler());
    QVERIFY(fanOut);
    for (const auto &handler : fanOut->handlers())
        if (const auto file = std::dynamic_pointer_cast<FileLogHandler>(handler))
            file->flush();
    const auto reporter = std::dynamic_pointer_cast<FileCrashReporter>(CrashReporter::shared());
    QVERIFY(reporter);
    reporter->flush();
}

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString dayFileText()
{
    const QStringList files = QDir(FileManager::logsDirectory()).entryList({"*.log"}, QDir::Files);
    // Returns text only when there is exactly one day file; none or several give an empty string,
    // which fails the callers' comparisons.
    return files.size() == 1 ? readAll(FileManager::logsDirectory() + "/" + files.first()) : QString();
}

// Times are the wall clock's; the rest of each line is fixed.
QString untimed(QString text)
{
    static const QRegularExpression stamp(QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d"));
    return text.replace(stamp, QStringLiteral("<time>"));
}

} // namespace

class TestProgramLoggers : public QObject
{
    Q_OBJECT

private slots:
    void logsDirectoryIsInTheAppGroup();
    void linesReachTheDayFileAndTheCrashReport();
    void twoProgramLoggersShareTheDayFile();
};

void TestProgramLoggers::logsDirectoryIsInTheAppGroup()
{
    QCOMPARE(FileManager::logsDirectory(),
             qEnvironmentVariable("SAVORO_GROUP_DIR") + "/Library/Application Support/dev.tolmerin.Hearthwise/Logs");
}

void TestProgramLoggers::linesReachTheDayFileAndTheCrashReport()
{
    Logger &kit = ProgramLoggers::kit();
    QCOMPARE(kit.label(), std::string("SavoroKit"));
    // Below the written level: this line must show up in neither the day file nor the crash
    // report.
    kit.debug("Not written", Category::coreData, std::nullopt, CallSite("Store.cpp", "load", 1));
    kit.info("Store loaded", Category::coreData, std::nullopt, CallSite("Store.cpp", "load", 2));
    // The error's parts go separate ways: its description is appended to the message after " - ",
    // while domain, code and metadata appear in the crash report's nonFatal record.
    kit.critical(Error{"CoreDataService", 3, Metadata{{"path", "/p/Savoro.sqlite"}}, "database is locked"},
                 "Failed to save recipe", Category::coreData, std::nullopt, CallSite("Store.cpp", "save", 3));
    flush(kit);

    QCOMPARE(untimed(dayFileText()),
             QStringLiteral("<time> [SavoroKit] [CoreData] <\u2139\uFE0F Info> Store loaded [Store.load]\n"
                            "<time> [SavoroKit] [CoreData] <\U0001F6A8 Critical> Failed to save recipe - database "
                            "is locked [Store.save]\n"));
    // One JSON object per line. Both messages leave a breadcrumb, and the critical one is followed
    // by its nonFatal record; the info line has none.
    QCOMPARE(untimed(readAll(FileManager::crashReportsFile())),
             QStringLiteral("{\"breadcrumb\":\"<time> [SavoroKit] [CoreData] <\u2139\uFE0F Info> Store loaded "
                            "[Store.load]\"}\n"
                            "{\"breadcrumb\":\"<time> [SavoroKit] [CoreData] <\U0001F6A8 Critical> Failed to save "
                            "recipe - database is locked [Store.save]\"}\n"
                            "{\"nonFatal\":{\"domain\":\"CoreDataService\",\"code\":3,\"userInfo\":{\"path\":"
                            "\"/p/Savoro.sqlite\"}}}\n"));
}

void TestProgramLoggers::twoProgramLoggersShareTheDayFile()
{
    ProgramLoggers::app().info("App will terminate", Category::app, std::nullopt,
                               CallSite("HearthwiseApp.cpp", "aboutToQuit", 4));
    flush(ProgramLoggers::app());
    // The new line must directly follow the other logger's last one, in the same file.
    QVERIFY(untimed(dayFileText())
                .endsWith("Failed to save recipe - database is locked [Store.save]\n"
                          "<time> [SavoroApp] [Application] <\u2139\uFE0F Info> App will terminate "
                          "[HearthwiseApp.aboutToQuit]\n"));
}

QTEST_GUILESS_MAIN(TestProgramLoggers)
#include "tst_programloggers.moc"
