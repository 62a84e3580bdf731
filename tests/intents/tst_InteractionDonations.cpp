/*
 * Checks deletion of donation records by writing a JSON file where InteractionDonations expects
 * it, calling the deletion functions and reading the file back. Deletions report through
 * callbacks, so each test counts them and waits for the count before looking at the file. Each
 * test first writes its own records, replacing what the previous one left.
 */
#include "Intents/InteractionDonations.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

void writeDonations(int count)
{
    QJsonArray donations;
    for (int i = 0; i < count; ++i)
        donations.append(QJsonObject{{QStringLiteral("identifier"), QString::number(i)}});
    QDir().mkpath(QFileInfo(InteractionDonations::filePath()).absolutePath());
    QFile file(InteractionDonations::filePath());
    // WriteOnly truncates an existing file, so old records do not mix with new ones. The file is
    // closed when the function returns, before a deletion starts.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(donations).toJson());
}

QStringList remaining()
{
    QFile file(InteractionDonations::filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList ids;
    for (const QJsonValue &donation : QJsonDocument::fromJson(file.readAll()).array())
        ids << donation.toObject().value(QStringLiteral("identifier")).toString();
    return ids;
}

} // namespace

class tst_InteractionDonations : public QObject
{
    Q_OBJECT

private slots:
    void concurrentDeletionsAllTakeEffect();
    void deleteAllRemovesTheRecord();
};

void tst_InteractionDonations::concurrentDeletionsAllTakeEffect()
{
    writeDonations(40);
    // Atomic counters let the callbacks count correctly on whichever thread they run.
    QAtomicInt done = 0;
    QAtomicInt failed = 0;
    // The calls are issued without waiting for one another. If two deletions read the same old
    // list and both wrote it back, one removed id would return and the final comparison would
    // fail.
    for (int i = 0; i < 20; ++i) {
        InteractionDonations::deleteWithIdentifiers({QString::number(i)}, [&](const std::optional<QString> &error) {
            // The failure is counted before the completion, so a callback counted as done has
            // already recorded its error.
            if (error)
                failed.ref();
            done.ref();
        });
    }
    QTRY_COMPARE_WITH_TIMEOUT(done.loadRelaxed(), 20, 10000);
    QCOMPARE(failed.loadRelaxed(), 0);
    // Ids 20 to 39 must survive in the order they were written.
    QStringList expected;
    for (int i = 20; i < 40; ++i)
        expected << QString::number(i);
    QCOMPARE(remaining(), expected);
}

void tst_InteractionDonations::deleteAllRemovesTheRecord()
{
    writeDonations(3);
    QAtomicInt done = 0;
    InteractionDonations::deleteAll([&](const std::optional<QString> &error) {
        // A failed check returns from the callback only, so the counter stays at 0 and the wait
        // below fails as well.
        QVERIFY(!error);
        done.ref();
    });
    QTRY_COMPARE_WITH_TIMEOUT(done.loadRelaxed(), 1, 10000);
    // The file itself must be gone; an empty array would not do.
    QVERIFY(!QFile::exists(InteractionDonations::filePath()));
}

QTEST_GUILESS_MAIN(tst_InteractionDonations)
#include "tst_InteractionDonations.moc"
