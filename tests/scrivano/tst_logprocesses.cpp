/*
 * Starts copies of an external writer program on one log directory and checks the day files they
 * leave there. init() picks the directory, runWriters() starts the processes and waits for them to
 * end, and the test then reads the files back. The checks cover lines kept whole and in order, old
 * day files removed, and queued lines kept when a program ends abruptly.
 */
#include <Handlers/DayFiles.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <ctime>
#include <memory>
#include <vector>

namespace {

// Name order is also date order, because the names are year-month-day. Other .log files are
// filtered out by isDayFileName().
QStringList dayFiles(const QString &dir)
{
    QStringList names = QDir(dir).entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name);
    names.removeIf([](const QString &name) { return !Scrivano::DayFiles::isDayFileName(name.toStdString()); });
    return names;
}

// Starts every writer before waiting for any, so that their starts and lines overlap.
void runWriters(const QString &dir, const QStringList &labels, int lines, const QStringList &more = {})
{
    // QProcess can be neither copied nor moved, so the vector holds pointers. It also keeps the
    // writers alive: destroying a running QProcess kills it.
    std::vector<std::unique_ptr<QProcess>> writers;
    for (const QString &label : labels) {
        auto writer = std::make_unique<QProcess>();
        writer->setProcessChannelMode(QProcess::ForwardedChannels);
        writer->start(QStringLiteral(LOG_WRITER), QStringList{dir, label, QString::number(lines)} + more);
        writers.push_back(std::move(writer));
    }
    for (auto &writer : writers) {
        QVERIFY(writer->waitForFinished(120000));
        // The exit code is valid only after a normal exit, so the status is checked first.
        QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer->exitCode(), 0);
    }
}

QString today()
{
    return QString::fromStdString(Scrivano::DayFiles::dayText(std::time(nullptr)));
}

} // namespace

class TestLogProcesses : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void processesShareOneDayFileWithWholeLines();
    void rotationBySeveralProcessesKeepsFourDayFiles();
    void aProgramEndingWithoutExitHandlersKeepsItsLines();

private:
    QString m_dir;
    // Qt Test runs the slots on one object, so the count carries over from test to test.
    int m_run = 0;
};

void TestLogProcesses::init()
{
    m_dir = qEnvironmentVariable("SAVORO_GROUP_DIR") + QStringLiteral("/logs-%1").arg(++m_run);
}

void TestLogProcesses::processesShareOneDayFileWithWholeLines()
{
    const QStringList labels{"SavoroApp", "SavoroKit", "SavoroShare", "SavoroWidget"};
    constexpr int lines = 3000;
    runWriters(m_dir, labels, lines);

    const QStringList files = dayFiles(m_dir);
    QCOMPARE(files, QStringList{today() + ".log"});
    QFile file(m_dir + "/" + files.first());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList written = QString::fromUtf8(file.readAll()).split('\n');
    // 4 writers times 3000 lines give 12000 line ends; splitting there yields 12001 pieces, the
    // last one empty.
    QCOMPARE(written.size(), labels.size() * lines + 1);
    QVERIFY(written.last().isEmpty());

    const QRegularExpression whole(QStringLiteral(
        "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\[(\\w+)\\] \\[Application\\] <\u2139\uFE0F Info> "
        "(\\w+) line (\\d+) \\[log_writer\\.main\\]$"));
    // operator[] starts an unseen label at 0, so a label's first line must carry number 0, its
    // next one 1.
    QHash<QString, int> next;
    for (qsizetype i = 0; i + 1 < written.size(); ++i) {
        const auto match = whole.match(written[i]);
        QVERIFY2(match.hasMatch(), qPrintable(written[i]));
        QCOMPARE(match.captured(2), match.captured(1));
        // Each process's lines arrive complete and in the order it logged them.
        QCOMPARE(match.captured(3).toInt(), next[match.captured(1)]++);
    }
    // value() gives 0 for a label that never appeared, so a writer without lines fails here.
    for (const QString &label : labels)
        QCOMPARE(next.value(label), lines);
}

void TestLogProcesses::aProgramEndingWithoutExitHandlersKeepsItsLines()
{
    // A burst right before the end: most of it is still queued when the writer ends.
    constexpr int lines = 3000;
    runWriters(m_dir, {QStringLiteral("SavoroWidget")}, lines, {QStringLiteral("--end-now")});
    QFile file(m_dir + "/" + today() + ".log");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> written = file.readAll().split('\n');
    QCOMPARE(written.size(), lines + 1);
    QVERIFY(written.at(lines - 1).endsWith("SavoroWidget line 2999 [log_writer.main]"));
}

void TestLogProcesses::rotationBySeveralProcessesKeepsFourDayFiles()
{
    QVERIFY(QDir().mkpath(m_dir));
    QStringList old;
    for (int day = 1; day <= 8; ++day) {
        old << QStringLiteral("2001-01-%1.log").arg(day, 2, 10, QLatin1Char('0'));
        QFile file(m_dir + "/" + old.last());
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QStringList labels;
    for (int i = 0; i < 8; ++i)
        labels << QStringLiteral("Writer%1").arg(i);
    runWriters(m_dir, labels, 20);

    // Eight old files and today's make nine; the four newest stay, so 01 to 05 are gone.
    QCOMPARE(dayFiles(m_dir), (QStringList{"2001-01-06.log", "2001-01-07.log", "2001-01-08.log", today() + ".log"}));
    QFile file(m_dir + "/" + today() + ".log");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // No line may be lost while files rotate: 8 times 20 is 160.
    QCOMPARE(file.readAll().count('\n'), qsizetype(8 * 20));
}

QTEST_GUILESS_MAIN(TestLogProcesses)
#include "tst_logprocesses.moc"
