#include "App/InstanceChannel.h"
#include "Logging/FileManager.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

QString hearthwise()
{
    return QStringLiteral(SAVORO_TEST_BINARY_DIR "/Hearthwise/hearthwise");
}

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
};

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
    second.start(hearthwise(), {link});
    QVERIFY(second.waitForFinished(15000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    // The first instance took the link through its own road into the navigation.
    QTRY_VERIFY_WITH_TIMEOUT(dayLog().contains("App opened with URL: " + link), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(dayLog().contains("Analytics event \"app_open_url\""), 15000);
    QCOMPARE(first.state(), QProcess::Running);
    first.terminate();
    QVERIFY(first.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(tst_SecondInstance)
#include "tst_SecondInstance.moc"
