/*
 * Starts the real app binary as separate processes and checks how they behave towards each other
 * and on termination signals. The tests see the app only from outside: through its socket file,
 * its log files, its exit status and its error output. In each test the socket file is the sign
 * that the started app is far enough along for the next step. The test process looks up the log
 * and temporary directories with the same functions it links from the app's code.
 */
#include "App/InstanceChannel.h"
#include "Logging/FileManager.h"
#include "Utilities/AppTemporaryDirectory.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace {

QString hearthwise()
{
    // The directory macro has to be a string literal, since it is joined to the path by literal
    // concatenation.
    return QStringLiteral(SAVORO_TEST_BINARY_DIR "/Hearthwise/hearthwise");
}

// Joins the text of all log files, read anew on each call so that it can be polled while the app
// is still writing.
QString dayLog()
{
    QString text;
    const QDir logs(FileManager::logsDirectory());
    for (const QString &name : logs.entryList({QStringLiteral("*.log")}, QDir::Files)) {
        QFile file(logs.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

} // namespace

class tst_SecondInstance : public QObject
{
    Q_OBJECT

private slots:
    void secondStartHandsItsLinkToTheFirst();
    void stoppedFirstInstanceKeepsASecondOneOut();
    void terminationSignalRunsTheTerminationWork_data();
    void terminationSignalRunsTheTerminationWork();
};

namespace {

QProcessEnvironment debugEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SAVORO_CONFIGURATION"), QStringLiteral("debug"));
    return environment;
}

} // namespace

void tst_SecondInstance::stoppedFirstInstanceKeepsASecondOneOut()
{
    QProcess first;
    first.setProcessEnvironment(debugEnvironment());
    first.start(hearthwise(), {QStringLiteral("--idiom"), QStringLiteral("phone")});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(InstanceChannel::defaultName()), 15000);
    const QString storeLoaded = QStringLiteral("Persistent store loaded at url: ");
    QTRY_VERIFY_WITH_TIMEOUT(dayLog().count(storeLoaded) == 1, 15000);
    // Alive but not answering: its socket still accepts, nothing reads.
    QCOMPARE(::kill(pid_t(first.processId()), SIGSTOP), 0);
    // Runs on every way out, including a failed check that returns early. SIGCONT has to come
    // first: a stopped process does not act on the termination request until it is continued.
    const auto resume = qScopeGuard([&] {
        ::kill(pid_t(first.processId()), SIGCONT);
        first.terminate();
        first.waitForFinished(10000);
    });

    // Covers a start with a link to hand over and one without arguments; both have to give up with
    // an error.
    for (const QStringList &arguments : {QStringList{QStringLiteral("savoro://profile")}, QStringList{}}) {
        QProcess next;
        next.setProcessEnvironment(debugEnvironment());
        next.start(hearthwise(), arguments);
        QVERIFY(next.waitForFinished(20000));
        QCOMPARE(next.exitStatus(), QProcess::NormalExit);
        // The start exits by itself but with a non-zero code, unlike a successful hand-over, which
        // ends with 0.
        QVERIFY(next.exitCode() != 0);
        QVERIFY2(next.readAllStandardError().contains("did not answer"), "the refusal says why");
    }
    // Neither start became an app of its own on the store.
    QCOMPARE(dayLog().count(storeLoaded), 1);
}

void tst_SecondInstance::terminationSignalRunsTheTerminationWork_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void tst_SecondInstance::terminationSignalRunsTheTerminationWork()
{
    QFETCH(int, signalNumber);
    const QDir cache(QDir(FileManager::appTemporaryDirectory()).filePath(QStringLiteral("RecipeCache")));
    QVERIFY(QDir().mkpath(cache.path()));
    // Planted so that the last check means something: the cache directory exists before the launch
    // and has to be gone after the app has ended.
    QFile leftOver(cache.filePath(QStringLiteral("picture.jpg")));
    QVERIFY(leftOver.open(QIODevice::WriteOnly));
    leftOver.close();
    // The logs may already hold such lines, for example from the SIGTERM row when SIGINT runs, so
    // the check below looks for exactly one more.
    const qsizetype terminationsBefore = dayLog().count(QStringLiteral("App will terminate"));

    QProcess app;
    app.setProcessEnvironment(debugEnvironment());
    app.start(hearthwise(), {QStringLiteral("--idiom"), QStringLiteral("phone")});
    QVERIFY(app.waitForStarted());
    // A signal sent right after the start could arrive before the app handles it, and the default
    // action would simply end the process.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(InstanceChannel::defaultName()), 15000);
    QCOMPARE(::kill(pid_t(app.processId()), signalNumber), 0);
    QVERIFY(app.waitForFinished(15000));
    // A process ended by the signal's default action is reported as CrashExit. NormalExit with
    // code 0 therefore shows that the app caught the signal and left on its own.
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    QCOMPARE(dayLog().count(QStringLiteral("App will terminate")), terminationsBefore + 1);
    QVERIFY(!cache.exists());
}

void tst_SecondInstance::secondStartHandsItsLinkToTheFirst()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SAVORO_CONFIGURATION"), QStringLiteral("debug"));
    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(hearthwise(), {QStringLiteral("--idiom"), QStringLiteral("phone")});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(InstanceChannel::defaultName()), 15000);

    const QString link = QStringLiteral("savoro://recipe?tab=all&recipeID=0F8FAD5B-D9CB-469F-A165-70867728950E&recipeStep=2");
    QProcess second;
    second.setProcessEnvironment(environment);
    // The link is passed as one argument without a shell, so its & characters need no quoting.
    second.start(hearthwise(), {link});
    QVERIFY(second.waitForFinished(15000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    // The first instance took the link through its own road into the navigation.
    QTRY_VERIFY_WITH_TIMEOUT(dayLog().contains("App opened with URL: " + link), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(dayLog().contains("Analytics event \"app_open_url\""), 15000);
    // Taking over the link must not end the first instance; only the terminate() below does.
    QCOMPARE(first.state(), QProcess::Running);
    first.terminate();
    QVERIFY(first.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(tst_SecondInstance)
#include "tst_SecondInstance.moc"
