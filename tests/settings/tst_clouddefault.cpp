/*
 * Checks that a setting in the cloud store publishes what another process writes to its key,
 * leaves other keys' subscribers alone and falls silent once released. The second process is the
 * program named by KEYVALUEWRITER.
 */
#include "Settings/UbiquitousKeyValueStore.h"
#include "Settings/UserDefault.h"

#include <QProcess>
#include <QTest>

// Runs as the debug configuration, so a setting really lives in the cloud store.
class CloudDefaultTest : public QObject
{
    Q_OBJECT

private slots:
    void anotherProgramsWriteIsPublished();

private:
    static void writeFromAnotherProgram(const QString &prefix, int count)
    {
        QProcess writer;
        writer.start(QStringLiteral(KEYVALUEWRITER), {QStringLiteral("cloud"), prefix, QString::number(count)});
        // The writer reports when its store is open and then waits for a line, so its writes
        // cannot begin before this point.
        QVERIFY(writer.waitForReadyRead(30000));
        writer.write("go\n");
        QVERIFY(writer.waitForFinished(30000));
        QCOMPARE(writer.exitCode(), 0);
    }
};

void CloudDefaultTest::anotherProgramsWriteIsPublished()
{
    UbiquitousKeyValueStore &cloud = UbiquitousKeyValueStore::defaultStore();
    auto watched = std::make_unique<UserDefault<std::optional<qint64>>>(QStringLiteral("other.2"), cloud);
    UserDefault<std::optional<qint64>> untouched(QStringLiteral("unrelated"), cloud);
    QCOMPARE(&watched->store(), static_cast<KeyValueStore *>(&cloud));

    QList<std::optional<qint64>> received;
    int unrelatedValues = 0;
    watched->publisher().subscribe(this, [&](const std::optional<qint64> &value) { received.append(value); });
    untouched.publisher().subscribe(this, [&](const std::optional<qint64> &) { ++unrelatedValues; });

    writeFromAnotherProgram(QStringLiteral("other."), 3); // writes other.0, other.1 and other.2 = 2
    // Subscribing delivers the current value, here none; the write of other.2 then adds 2.
    QTRY_COMPARE(received, (QList<std::optional<qint64>>{std::nullopt, 2}));
    QCOMPARE(unrelatedValues, 1); // only its current value

    // A released setting stops listening; the next change reaches nobody.
    watched.reset();
    // Without the removal the key would still hold 2, and the wait below would succeed before the
    // second write had arrived.
    cloud.removeObject(QStringLiteral("other.2"));
    writeFromAnotherProgram(QStringLiteral("other."), 3);
    QTRY_COMPARE(cloud.integer(QStringLiteral("other.2")), std::optional<qint64>(2));
    QCoreApplication::processEvents();
    QCOMPARE(received.size(), 2);
}

QTEST_GUILESS_MAIN(CloudDefaultTest)
#include "tst_clouddefault.moc"
