/*
 * Checks the per-user temporary directory on the real file system, and how a network monitor turns
 * reachability reports into a connected flag and change signals. The two directory tests share one
 * path on disk and run in the order they are declared: the first puts a link there and removes it,
 * the second makes a real folder in its place. The network test feeds reports in by hand, so its
 * result does not depend on the machine's connection.
 */
#include "Utilities/AppTemporaryDirectory.h"
#include "Utilities/NetworkMonitor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

class SystemTest : public QObject
{
    Q_OBJECT

private slots:
    void plantedSymlinkIsRefused();
    void temporaryDirectoryIsPrivate();
    void networkReachability_data();
    void networkReachability();

private:
    // Rebuilds the parent folder that appTemporaryDirectory() is expected to use. With a temporary
    // path of /tmp and an effective user id of 1000 it is /tmp/savoro-1000.
    QString userFolder() const
    {
        return QDir::tempPath() + QStringLiteral("/savoro-") + QString::number(::geteuid());
    }
};

void SystemTest::plantedSymlinkIsRefused()
{
    QTemporaryDir elsewhere;
    // QFile::link() fails when something already has that name, so the path must be free at this
    // point.
    QVERIFY(QFile::link(elsewhere.path(), userFolder()));
    // A refusal is reported as an empty string.
    QCOMPARE(FileManager::appTemporaryDirectory(), QString());
    QVERIFY(QDir(elsewhere.path()).isEmpty()); // nothing was made through the link
    // This removes the link and not its target. The next test needs the path for a real directory.
    QVERIFY(QFile::remove(userFolder()));
}

void SystemTest::temporaryDirectoryIsPrivate()
{
    // An existing folder of ours with loose permissions is tightened.
    QVERIFY(QDir().mkpath(userFolder()));
    // This is mode 0705: others may list and enter the folder until the call below tightens it.
    QVERIFY(QFile::setPermissions(userFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                    | QFileDevice::ExeOther));
    const QString folder = FileManager::appTemporaryDirectory();
    QCOMPARE(folder, userFolder() + QStringLiteral("/dev.tolmerin.Hearthwise"));
    // Qt reports the current user's rights beside the owner's, so mode 0700 reads back with both
    // sets of flags.
    const QFileDevice::Permissions privateOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 | QFileDevice::ExeOwner | QFileDevice::ReadUser
                                                 | QFileDevice::WriteUser | QFileDevice::ExeUser;
    for (const QString &path : {userFolder(), folder}) {
        const QFileInfo info(path);
        // isDir() follows links, so a link to a directory would pass without the second condition.
        QVERIFY(info.isDir() && !info.isSymLink());
        QCOMPARE(info.permissions(), privateOnly);
    }
    // A second call finds the folders already there and must give the same path.
    QCOMPARE(FileManager::appTemporaryDirectory(), folder);
}

void SystemTest::networkReachability_data()
{
    QTest::addColumn<QList<int>>("reports");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("notifications");
    using R = QNetworkInformation::Reachability;
    QTest::newRow("no report") << QList<int>{} << true << 0;
    QTest::newRow("unknown keeps connected") << QList<int>{int(R::Unknown)} << true << 0;
    QTest::newRow("disconnected") << QList<int>{int(R::Disconnected)} << false << 1;
    QTest::newRow("disconnected twice notifies once") << QList<int>{int(R::Disconnected), int(R::Disconnected)} << false
                                                      << 1;
    // The local network alone counts as connected, so the state changes twice: away on the first
    // report and back on the second.
    QTest::newRow("back on the local network") << QList<int>{int(R::Disconnected), int(R::Local)} << true << 2;
    QTest::newRow("online") << QList<int>{int(R::Online)} << true << 0;
}

void SystemTest::networkReachability()
{
    QFETCH(QList<int>, reports);
    QFETCH(bool, connected);
    QFETCH(int, notifications);
    NetworkMonitor monitor;
    QVERIFY(monitor.isConnected());
    QCoreApplication::processEvents(); // the backend's first report, when there is a backend
    // Gives every row the same starting state, whatever a backend has reported. The spy is created
    // afterwards, so this report is not counted.
    monitor.applyReachability(QNetworkInformation::Reachability::Online);
    QSignalSpy changed(&monitor, &NetworkMonitor::isConnectedChanged);
    // The table carries the reports as plain integers; they become the enum again here.
    for (int report : reports)
        monitor.applyReachability(QNetworkInformation::Reachability(report));
    QCOMPARE(monitor.isConnected(), connected);
    QCOMPARE(changed.size(), notifications);
}

QTEST_GUILESS_MAIN(SystemTest)
#include "tst_system.moc"
