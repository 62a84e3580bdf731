/*
 * Runs FileLogHandler against real folders and a clock the test moves by hand, and compares the
 * day files it leaves behind. Each test gets a folder of its own, builds one or two handlers on
 * it, logs, and then either flushes or destroys the handler before reading, since lines may still
 * be queued when log returns. Tests that cross midnight move the clock and wait for the new day's
 * file to appear. The search for the next local midnight is checked separately, under several time
 * zones.
 */
#include "ManualClock.h"

#include <Handlers/DayFiles.h>
#include <Handlers/FileLogHandler.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <thread>

using namespace Scrivano;

namespace {

// 2026-05-01 in UTC, the zone every test runs in.
constexpr std::time_t morning = 1777623302;   // 08:15:02
// One second before nextMidnight, so a test starting here changes the day with a single step of
// the clock.
constexpr std::time_t lastSecond = 1777679999; // 23:59:59
constexpr std::time_t nextMidnight = 1777680000;

// Reads as [HearthwiseApp.applicationWillTerminate(_:)] in a log line; the 7 is not shown.
const CallSite site("/src/Hearthwise/HearthwiseApp.swift", "applicationWillTerminate(_:)", 7);

QString readFile(const QString &path)
{
    QFile file(path);
    // A marker instead of an empty text, so that a missing file cannot pass for an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return QString::fromUtf8(file.readAll());
}

// Replaces whatever the file held. A failed QVERIFY leaves only this helper: the test is marked as
// failed but runs on.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

std::optional<Metadata> inCategory(const char *category)
{
    return Metadata{{"category", category}};
}

} // namespace

class TestFileLog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void writesLinesToTheDayFile();
    void secondStartContinuesTheDayFile();
    void cleanUp_data();
    void cleanUp();
    void switchesFileAtMidnight();
    void nextLocalMidnight_data();
    void nextLocalMidnight();
    void unopenableDayFileRecoversNextDay();
    void unwritableDirectoryLosesLinesNotTheProgram();
    void invalidUtf8CostsOneCharacter();
    void plantedLinkIsNotFollowed();
    void twoHandlersWriteWholeLinesToOneFile();

private:
    QString m_dir;
    int m_run = 0;
};

// Qt Test calls this before each test function and each data row. The counter gives every run a
// new folder, so the files of one row are not counted in the next.
void TestFileLog::init()
{
    m_dir = qEnvironmentVariable("SAVORO_GROUP_DIR") + QStringLiteral("/logs-%1").arg(++m_run);
    QDir().mkpath(m_dir);
}

void TestFileLog::writesLinesToTheDayFile()
{
    auto clock = std::make_shared<ManualClock>(morning);
    FileLogHandler handler("SavoroApp", m_dir.toStdString(), 5, clock);
    handler.log(Level::info, "App will terminate", inCategory("Application"), "", site);
    // The handler writes whatever it is given; keeping debug lines away is the logger's job.
    handler.log(Level::debug, "No category", std::nullopt, "", site);
    // Without this the read below could come before the queued lines have reached the file.
    handler.flush();

    QCOMPARE(readFile(m_dir + "/2026-05-01.log"),
             QStringLiteral("2026-05-01 08:15:02 [SavoroApp] [Application] <\u2139\uFE0F Info> App will terminate "
                            "[HearthwiseApp.applicationWillTerminate(_:)]\n"
                            "2026-05-01 08:15:02 [SavoroApp] [default] <\U0001F6E0 Debug> No category "
                            "[HearthwiseApp.applicationWillTerminate(_:)]\n"));
}

void TestFileLog::secondStartContinuesTheDayFile()
{
    writeFile(m_dir + "/2026-05-01.log", "earlier line\n");
    auto clock = std::make_shared<ManualClock>(morning);
    {
        // There is no flush in this test: the end of the block destroys the handler, which has to
        // write out its queued line before the file is read.
        FileLogHandler handler("SavoroKit", m_dir.toStdString(), 5, clock);
        handler.log(Level::error, "Later", inCategory("CoreData"), "", site);
    }
    QCOMPARE(readFile(m_dir + "/2026-05-01.log"),
             QStringLiteral("earlier line\n2026-05-01 08:15:02 [SavoroKit] [CoreData] <\u203C\uFE0F Error> Later "
                            "[HearthwiseApp.applicationWillTerminate(_:)]\n"));
}

// Above the limit the rows end with one file fewer than maxFiles, today's included: five older
// files and today's make six, and a limit of 5 leaves four. Only names of the form date.log count.
// The remaining lists must be in name order, as the comparison is by position.
void TestFileLog::cleanUp_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<int>("maxFiles");
    QTest::addColumn<QStringList>("remaining");

    const QStringList older{"2026-04-20.log", "2026-04-21.log", "2026-04-22.log", "2026-04-23.log",
                            "2026-04-24.log"};
    QTest::newRow("five older, none of today")
        << older << 5 << QStringList{"2026-04-22.log", "2026-04-23.log", "2026-04-24.log", "2026-05-01.log"};
    QTest::newRow("second start of the day still cleans up")
        << older + QStringList{"2026-05-01.log"} << 5
        << QStringList{"2026-04-22.log", "2026-04-23.log", "2026-04-24.log", "2026-05-01.log"};
    QTest::newRow("below the threshold nothing goes")
        << QStringList{"2026-04-23.log", "2026-04-24.log"} << 5
        << QStringList{"2026-04-23.log", "2026-04-24.log", "2026-05-01.log"};
    QTest::newRow("other files are never counted or deleted")
        << QStringList{".2026-04-01.log", "2026-04-02.LOG", "notes.log", "notes.txt", "rotate.lock",
                       "2026-04-23.log", "2026-04-24.log", "2026-04-25.log"}
        << 5
        << QStringList{".2026-04-01.log", "2026-04-02.LOG", "2026-04-23.log", "2026-04-24.log",
                       "2026-04-25.log", "2026-05-01.log", "notes.log", "notes.txt", "rotate.lock"};
    // One fewer than the limit would be none at all, but today's file is never among those
    // deleted.
    QTest::newRow("a threshold of one keeps today's file")
        << QStringList{"2026-04-23.log", "2026-04-24.log"} << 1 << QStringList{"2026-05-01.log"};
    // Five dated files with today's, against a limit of 4, leave three. The June file ranks as the
    // newest, so 04-22 and 04-23 go and 04-24 stays.
    QTest::newRow("a file dated after today outlives older ones")
        << QStringList{"2026-04-22.log", "2026-04-23.log", "2026-04-24.log", "2026-06-01.log"} << 4
        << QStringList{"2026-04-24.log", "2026-05-01.log", "2026-06-01.log"};
}

void TestFileLog::cleanUp()
{
    QFETCH(QStringList, existing);
    QFETCH(int, maxFiles);
    QFETCH(QStringList, remaining);
    // Modification times run against the names, as after a copy or a restore: only
    // the date in the name may decide.
    QDateTime stamp = QDateTime::currentDateTimeUtc();
    for (const QString &name : existing) {
        writeFile(m_dir + "/" + name, "x\n");
        QFile file(m_dir + "/" + name);
        // ReadWrite leaves the content in place, and setFileTime needs the file to be open.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
        // Each later name gets a time one hour earlier, so the oldest date looks like the newest
        // file.
        stamp = stamp.addSecs(-3600);
    }

    auto clock = std::make_shared<ManualClock>(morning);
    // The folder is listed with no flush in between, so deleting old files and creating today's
    // must be finished when the constructor returns.
    FileLogHandler handler("SavoroApp", m_dir.toStdString(), maxFiles, clock);

    // Hidden files are listed too, or the row with .2026-04-01.log could not tell whether it
    // survived.
    QStringList names = QDir(m_dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    // Taken out of both lists, so the result does not depend on a rotate.lock being there or not.
    names.removeAll("rotate.lock");
    remaining.removeAll("rotate.lock");
    QCOMPARE(names, remaining);
}

void TestFileLog::switchesFileAtMidnight()
{
    auto clock = std::make_shared<ManualClock>(lastSecond);
    FileLogHandler handler("SavoroApp", m_dir.toStdString(), 5, clock);
    handler.log(Level::info, "Before", inCategory("UI"), "", site);
    handler.flush();

    clock->set(nextMidnight);
    // The switch is set off by the clock and not by a call from here, so the test polls for the
    // new file. Logging "After" before it exists could still put the line into the old day's file.
    QTRY_VERIFY(QFileInfo::exists(m_dir + "/2026-05-02.log"));
    handler.log(Level::info, "After", inCategory("UI"), "", site);
    handler.flush();

    QVERIFY(readFile(m_dir + "/2026-05-01.log").contains("23:59:59 [SavoroApp] [UI] <\u2139\uFE0F Info> Before"));
    QVERIFY(!readFile(m_dir + "/2026-05-01.log").contains("After"));
    // The time in the line comes from the manual clock, which stands exactly at midnight.
    QVERIFY(readFile(m_dir + "/2026-05-02.log").startsWith("2026-05-02 00:00:00 [SavoroApp] [UI]"));

    // Firings repeat every day.
    clock->set(nextMidnight + 86400);
    QTRY_VERIFY(QFileInfo::exists(m_dir + "/2026-05-03.log"));
}

void TestFileLog::nextLocalMidnight_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<qint64>("expected");
    // Midnight itself does not count as the next one: the answer is a full 86400 seconds later.
    QTest::newRow("at midnight, the next one") << QByteArray("UTC") << qint64(1777680000) << qint64(1777766400);
    // From 12:00 on 28 March it is 43200 seconds to midnight; the change at two comes after that
    // and must not shift the result.
    QTest::newRow("the night clocks go forward at two")
        << QByteArray("Europe/Berlin") << qint64(1774695600) << qint64(1774738800);
    // Chile moves its clocks at midnight: 2026-09-06 has no 00:00, so the next is a day later.
    QTest::newRow("a day without a midnight")
        << QByteArray("America/Santiago") << qint64(1788624000) << qint64(1788750000);
    // At 23:30 before the clocks go back, midnight is 90 minutes away and not 30, because the hour
    // from 23:00 runs twice: 1775356200 + 5400 = 1775361600.
    QTest::newRow("the hour before midnight repeated")
        << QByteArray("America/Santiago") << qint64(1775356200) << qint64(1775361600);
}

void TestFileLog::nextLocalMidnight()
{
    QFETCH(QByteArray, zone);
    QFETCH(qint64, now);
    QFETCH(qint64, expected);
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", zone);
    // A changed TZ takes reliable effect in the C library's local time functions only after tzset.
    // The old zone is put back before the checks, because a failing check returns at once and
    // would leave the wrong zone to the tests that follow.
    tzset();
    const auto midnight = DayFiles::nextLocalMidnight(std::time_t(now));
    qputenv("TZ", saved);
    tzset();
    QVERIFY(midnight);
    QCOMPARE(qint64(*midnight), expected);
}

void TestFileLog::unopenableDayFileRecoversNextDay()
{
    // A folder where today's file should be: it cannot be opened for writing.
    QVERIFY(QDir().mkpath(m_dir + "/2026-05-01.log"));
    auto clock = std::make_shared<ManualClock>(lastSecond);
    FileLogHandler handler("SavoroApp", m_dir.toStdString(), 5, clock);
    // The handler has no file to write to, so this line is dropped; it must not be kept back and
    // turn up in the next day's file.
    handler.log(Level::info, "Lost", inCategory("UI"), "", site);
    handler.flush();

    clock->set(nextMidnight);
    QTRY_VERIFY(QFileInfo::exists(m_dir + "/2026-05-02.log"));
    handler.log(Level::info, "Kept", inCategory("UI"), "", site);
    handler.flush();
    QVERIFY(readFile(m_dir + "/2026-05-02.log").contains("Kept"));
    QVERIFY(!readFile(m_dir + "/2026-05-02.log").contains("Lost"));
}

void TestFileLog::unwritableDirectoryLosesLinesNotTheProgram()
{
    // A plain file takes the place of the parent folder, so the Logs folder below it cannot be
    // created.
    writeFile(m_dir + "/plain-file", "");
    const QString below = m_dir + "/plain-file/Logs";
    auto clock = std::make_shared<ManualClock>(morning);
    FileLogHandler handler("SavoroApp", below.toStdString(), 5, clock);
    for (int i = 0; i < 100; ++i)
        handler.log(Level::info, "Nowhere to go", inCategory("UI"), "", site);
    handler.flush();
    QVERIFY(!QFileInfo::exists(below));
}

void TestFileLog::invalidUtf8CostsOneCharacter()
{
    auto clock = std::make_shared<ManualClock>(morning);
    FileLogHandler handler("SavoroApp", m_dir.toStdString(), 5, clock);
    // A lone E9 becomes one replacement character and the blank after it survives. The proper
    // sequences for è and the emoji pass unchanged, while ED A0 80, an encoded surrogate, is
    // invalid and gives one replacement for each of its three bytes.
    handler.log(Level::info, "Caf\xE9 cr\xC3\xA8me \xF0\x9F\x8D\xB2 \xED\xA0\x80!", inCategory("Importer"), "", site);
    handler.flush();
    QVERIFY(readFile(m_dir + "/2026-05-01.log")
                .contains(QStringLiteral("Caf\uFFFD cr\u00E8me \U0001F372 \uFFFD\uFFFD\uFFFD!")));
}

void TestFileLog::plantedLinkIsNotFollowed()
{
    const QString elsewhere = m_dir + "/elsewhere";
    writeFile(elsewhere, "not a log\n");
    // The link sits where today's file belongs. The handler has to put a regular file in its place
    // and leave the link's target as it was.
    QVERIFY(QFile::link(elsewhere, m_dir + "/2026-05-01.log"));
    auto clock = std::make_shared<ManualClock>(morning);
    {
        FileLogHandler handler("SavoroApp", m_dir.toStdString(), 5, clock);
        handler.log(Level::info, "Kept here", inCategory("UI"), "", site);
    }
    QCOMPARE(readFile(elsewhere), QStringLiteral("not a log\n"));
    QVERIFY(!QFileInfo(m_dir + "/2026-05-01.log").isSymLink());
    QVERIFY(readFile(m_dir + "/2026-05-01.log").contains("Kept here"));
}

void TestFileLog::twoHandlersWriteWholeLinesToOneFile()
{
    auto clock = std::make_shared<ManualClock>(morning);
    constexpr int perThread = 2000;
    {
        // Two separate handlers share one day file, as two loggers in a program would, so whole
        // lines depend on how they write and not on a lock in this test.
        FileLogHandler app("SavoroApp", m_dir.toStdString(), 5, clock);
        FileLogHandler kit("SavoroKit", m_dir.toStdString(), 5, clock);
        // Long lines make it more likely that a write split in two shows up as a broken line.
        const std::string padding(300, 'p');
        auto writer = [&](FileLogHandler &handler, const char *who) {
            for (int i = 0; i < perThread; ++i)
                handler.log(Level::info, std::string(who) + " " + std::to_string(i) + " " + padding,
                            inCategory("UI"), "", site);
        };
        // std::thread copies its arguments, so std::ref is needed to pass the handler itself.
        std::thread first(writer, std::ref(app), "a");
        std::thread second(writer, std::ref(kit), "k");
        first.join();
        second.join();
    }
    const QStringList lines = readFile(m_dir + "/2026-05-01.log").split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2 * perThread);
    // Anchored at both ends, so a line with a piece of another one in it does not match. Group 2
    // is the writer's letter and group 3 its running number.
    const QRegularExpression whole(
        QStringLiteral("^2026-05-01 08:15:02 \\[Savoro(App|Kit)\\] \\[UI\\] <\u2139\uFE0F Info> ([ak]) (\\d+) p{300} "
                       "\\[HearthwiseApp\\.applicationWillTerminate\\(_:\\)\\]$"));
    // The two writers may interleave freely, but each one's numbers must run 0, 1, 2 and so on
    // without a gap or a swap.
    int next[2] = {0, 0};
    for (const QString &line : lines) {
        const auto match = whole.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line.left(120)));
        const int who = match.captured(2) == "a" ? 0 : 1;
        QCOMPARE(match.captured(3).toInt(), next[who]++);
    }
}

QTEST_GUILESS_MAIN(TestFileLog)
#include "tst_filelog.moc"
