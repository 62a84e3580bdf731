#include "../store/StoreFixture.h"

#include "Data/Spotlight/SpotlightIndexer.h"
#include "Foundation/AppGroup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>

using namespace StoreFixture;

namespace {

// Child process: load the app's store, print its path, then delete it as `mode` says:
// "intact", "no-file" (the files are gone already) or "journal-blocked" (the journal's
// place is taken by a folder that cannot be removed).
int deleteStore(const QString &mode)
{
    auto service = loadedService(AppTarget::app, false);
    if (!service)
        return 10;
    const QString path = service->persistentContainer()->storeLocation();
    if (!write(*service, [](SqliteDatabase &db) { return insert(db, {}, {recipe(QStringLiteral("Doomed"))}); }))
        return 11;
    printf("%s\n", qPrintable(path));
    fflush(stdout);
    if (mode == QLatin1String("no-file")) {
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(suffix));
    } else if (mode == QLatin1String("journal-blocked")) {
        QFile::remove(path + QStringLiteral("-wal"));
        QDir().mkpath(path + QStringLiteral("-wal/kept"));
    }
    service->deleteSql();
    // Still running after a while: the process went on.
    QTimer::singleShot(2000, [] { QCoreApplication::exit(42); });
    return QCoreApplication::exec();
}

} // namespace

class tst_StoreMaintenance : public QObject
{
    Q_OBJECT

private slots:
    void deleteSqlRemovesTheStoreAndEndsTheProcess_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("fileLeft");
        QTest::newRow("store file") << "intact" << 0 << false;
        QTest::newRow("no store file: goes on") << "no-file" << 42 << false;
        QTest::newRow("removal fails: says so") << "journal-blocked" << 1 << true;
    }

    void deleteSqlRemovesTheStoreAndEndsTheProcess()
    {
        QFETCH(QString, mode);
        QFETCH(int, exitCode);
        QFETCH(bool, fileLeft);
        QProcess child;
        // Outside the test configuration the store lives in the (fresh) app group, so
        // its files outlast the child.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("SAVORO_CONFIGURATION"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--delete-store"), mode});
        QVERIFY(child.waitForFinished(15000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        const QString path = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
        QVERIFY2(!path.isEmpty(), child.readAllStandardError().constData());
        QCOMPARE(child.exitCode(), exitCode);
        // Without a store file the program goes on, and may open a new store.
        if (mode != QLatin1String("no-file"))
            QCOMPARE(QFile::exists(path), fileLeft);
        if (fileLeft)
            QVERIFY(QDir(path + QStringLiteral("-wal")).removeRecursively()); // the test's own leftovers
        QVERIFY(path.startsWith(AppGroup::containerPath()));
        QVERIFY(!QFile::exists(path + QStringLiteral("-shm")) || fileLeft);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--delete-store"))
        return deleteStore(arguments[2]);
    tst_StoreMaintenance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_StoreMaintenance.moc"
