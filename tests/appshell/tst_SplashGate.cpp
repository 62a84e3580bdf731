/*
 * Checks that a gate stays on the splash until both a fetched configuration and a loaded store
 * have been reported, in either order, and that a reported store failure takes over from both. One
 * test replays sequences of reports written as letters and notes the screen after each step. The
 * other two listen to the arrived signal to see when delivered links and activities come out. Each
 * test builds its own gate, so no state passes between them.
 */
#include "App/SplashGate.h"

#include <QSignalSpy>
#include <QTest>

class tst_SplashGate : public QObject
{
    Q_OBJECT

private slots:
    void orderings_data();
    void orderings();
    void arrivalsDuringTheSplashWaitForTheRoot();
    void storeFailureIsShownNotTheSplash();
};

void tst_SplashGate::orderings_data()
{
    QTest::addColumn<QString>("steps"); // f = configuration fetched, s = store loaded, n = fetched(false)
    QTest::addColumn<QString>("screens");

    // One screen is expected per letter: "ssf" gives splash, splash, root, because a repeated
    // report does not stand in for the other one.
    QTest::newRow("fetched, then store") << "fs" << "splash,root";
    QTest::newRow("store, then fetched") << "sf" << "splash,root";
    QTest::newRow("only fetched") << "f" << "splash";
    QTest::newRow("only store") << "s" << "splash";
    QTest::newRow("store twice, then fetched") << "ssf" << "splash,splash,root";
    QTest::newRow("fetched reported twice") << "ffs" << "splash,splash,root";
    QTest::newRow("a later not-fetched keeps the root") << "fsn" << "splash,root,root";
}

void tst_SplashGate::orderings()
{
    QFETCH(QString, steps);
    QFETCH(QString, screens);
    SplashGate gate;
    QStringList seen;
    for (const QChar step : steps) {
        if (step == u'f')
            gate.setRemoteConfigFetched(true);
        else if (step == u'n')
            gate.setRemoteConfigFetched(false);
        else
            gate.setStoreLoaded();
        seen << (gate.screen() == SplashGate::Screen::root ? "root" : "splash");
    }
    QCOMPARE(seen.join(u','), screens);
}

void tst_SplashGate::arrivalsDuringTheSplashWaitForTheRoot()
{
    SplashGate gate;
    QStringList received;
    connect(&gate, &SplashGate::arrived, this, [&](const SplashGate::Arrival &arrival) {
        if (const auto *url = std::get_if<QString>(&arrival))
            received << *url;
        else
            received << std::get<UserActivity>(arrival).type;
    });
    gate.deliver(QStringLiteral("savoro://profile"));
    gate.setStoreLoaded();
    // This second arrival comes with the store loaded but the configuration still pending, so it
    // must queue behind the first and come out after it.
    gate.deliver(UserActivity{QStringLiteral("activity"), {}});
    QVERIFY(received.isEmpty());
    gate.setRemoteConfigFetched(true);
    QCOMPARE(received, (QStringList{"savoro://profile", "activity"}));
    gate.deliver(QStringLiteral("savoro://newRecipe"));
    QCOMPARE(received.last(), QStringLiteral("savoro://newRecipe"));
}

void tst_SplashGate::storeFailureIsShownNotTheSplash()
{
    SplashGate gate;
    QSignalSpy arrived(&gate, &SplashGate::arrived);
    gate.setRemoteConfigFetched(true);
    gate.deliver(QStringLiteral("savoro://profile"));
    gate.setStoreFailed();
    QCOMPARE(gate.screen(), SplashGate::Screen::storeFailed);
    // A load reported after the failure must not undo it, and the link delivered earlier stays
    // held back.
    gate.setStoreLoaded();
    QCOMPARE(gate.screen(), SplashGate::Screen::storeFailed);
    QCOMPARE(arrived.size(), 0);
}

QTEST_GUILESS_MAIN(tst_SplashGate)
#include "tst_SplashGate.moc"
