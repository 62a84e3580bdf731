/*
 * Drives CookingTimer with a hand-moved clock, so countdowns of minutes or weeks are checked
 * without waiting. Each test binds a timer to the shared clock and ticker, sends it commands,
 * advances the clock, then compares state, end date and time left. init() and cleanup() renew the
 * clock and ticker around each test, and the timers are locals that die before both. The
 * coded-form tests pass a timer through JSON, as a restarted program would.
 */
#include "Timers/CookingIntervalFinder.h"
#include "Timers/CookingTimer.h"
#include "Timers/ManualClock.h"
#include "Timers/Ticker.h"

#include <QAbstractEventDispatcher>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimeZone>

#include <memory>

using State = CookingTimer::State;

namespace {
// The 400 ms make the end-date comparisons strict: an end date cut to whole seconds would not
// equal start.addSecs(600).
const QDateTime start(QDate(2026, 12, 26), QTime(18, 35, 0, 400), QTimeZone::utc());

// If the finder returns nothing, value(0) yields a default-built interval instead of reading past
// the list, and the 600 s comparisons report it.
CookingInterval tenMinutes()
{
    return CookingIntervalFinder::find(QStringLiteral("Bake 10 minutes.")).value(0);
}
} // namespace

class tst_CookingTimer : public QObject
{
    Q_OBJECT

    std::unique_ptr<ManualClock> clock;
    // Declared after the clock it points to, so it is also destroyed first.
    std::unique_ptr<Ticker> ticker;

    // The timer borrows raw pointers to the clock and ticker, so the caller must let it go before
    // cleanup(). Step 2 is what codedFormRoundTrip() expects back.
    std::unique_ptr<CookingTimer> makeTimer()
    {
        const CookingInterval interval = tenMinutes();
        auto timer = std::make_unique<CookingTimer>(QUuid::createUuid(), QStringLiteral("Borscht"), 2,
                                                    interval, interval.timeInterval);
        timer->bind(clock.get(), ticker.get());
        return timer;
    }

private slots:
    void init()
    {
        clock = std::make_unique<ManualClock>(start);
        ticker = std::make_unique<Ticker>(clock.get());
    }

    void cleanup()
    {
        ticker.reset();
        clock.reset();
    }

    void wholeLife()
    {
        auto timer = makeTimer();
        QCOMPARE(timer->state(), State::inited);
        // Before the first start the end date equals the clock's reading, although 600 s are left;
        // only start() moves it ahead.
        QCOMPARE(timer->endDate(), start);
        QCOMPARE(timer->timeInterval(), 600.0);

        timer->start();
        QCOMPARE(timer->state(), State::scheduled);
        QCOMPARE(timer->endDate(), start.addSecs(600));

        clock->advance(100);
        QCOMPARE(timer->timeInterval(), 500.0);
        timer->pause();
        QCOMPARE(timer->state(), State::paused);
        clock->advance(1000); // time paused does not count
        QCOMPARE(timer->timeInterval(), 500.0);

        // Starting from paused goes on with what was left: the clock stands at start + 1100 s, so
        // the end is start + 1600 s.
        timer->start();
        QCOMPARE(timer->endDate(), clock->now().addSecs(500));
        clock->advance(200);
        timer->restart(); // while counting down: the full length again
        QCOMPARE(timer->state(), State::scheduled);
        QCOMPARE(timer->endDate(), clock->now().addSecs(600));

        // Taken before the finish, because a finished timer must keep its planned end. The advance
        // lands exactly on that end, which already counts as finished.
        const QDateTime end = timer->endDate();
        clock->advance(600);
        QCOMPARE(timer->state(), State::finished);
        QCOMPARE(timer->timeInterval(), 0.0);
        QCOMPARE(timer->endDate(), end);

        timer->restart();
        QCOMPARE(timer->state(), State::scheduled);
        QCOMPARE(timer->timeInterval(), 600.0);
    }

    // Commands that do not fit the state change nothing.
    void commandsOutOfState()
    {
        auto timer = makeTimer();
        // The state alone would not show a repeated command taking effect, since a second start()
        // leaves it scheduled either way; the signal counts do.
        QSignalSpy started(timer.get(), &CookingTimer::countdownStarted);
        QSignalSpy stopped(timer.get(), &CookingTimer::countdownStopped);
        timer->pause();
        QCOMPARE(timer->state(), State::inited);
        timer->start();
        timer->start();
        QCOMPARE(started.count(), 1);
        timer->pause();
        timer->pause();
        QCOMPARE(stopped.count(), 1);
    }

    // Finishing does not depend on anyone watching: the alarm ends it.
    void finishesUnwatched()
    {
        auto timer = makeTimer();
        timer->start();
        QVERIFY(!ticker->isRunning());
        // Stops a tenth of a second short to show the alarm is not early; the next 0.1 s completes
        // the 600.
        clock->advance(599.9);
        QCOMPARE(timer->state(), State::scheduled);
        clock->advance(0.1);
        QCOMPARE(timer->state(), State::finished);
    }

    // A connection to timeIntervalChanged is what counts as watching. The ticker runs only while
    // there is both such a connection and a countdown.
    void followsTickerOnlyWhileWatched()
    {
        auto timer = makeTimer();
        QObject label;
        QList<double> shown;
        connect(timer.get(), &CookingTimer::timeIntervalChanged, &label,
                [&] { shown << timer->timeInterval(); });
        QVERIFY(!ticker->isRunning()); // not counting down yet
        timer->start();
        QVERIFY(ticker->isRunning());
        // Drops whatever start() itself reported, so the list holds just the two beats: 600 - 1
        // and 600 - 2.
        shown.clear();
        clock->advance(1);
        clock->advance(1);
        QCOMPARE(shown, (QList<double>{599, 598}));
        timer->pause();
        QVERIFY(!ticker->isRunning());
        timer->start();
        QVERIFY(ticker->isRunning());
        disconnect(timer.get(), &CookingTimer::timeIntervalChanged, &label, nullptr);
        // The ticker gets one more beat after the last receiver leaves before it is expected to
        // have stopped.
        clock->advance(1);
        QVERIFY(!ticker->isRunning());
    }

    // Countdowns longer than a timer's millisecond count (about 24 days) still wait.
    void countdownOfWeeks()
    {
        const CookingInterval interval = CookingIntervalFinder::find(QStringLiteral("Cure for 30 days")).value(0);
        CookingTimer timer(QUuid::createUuid(), QStringLiteral("Ham"), 1, interval, interval.timeInterval);
        timer.bind(clock.get(), ticker.get());
        timer.start();
        const QList<QTimer *> waits = timer.findChildren<QTimer *>();
        QCOMPARE(waits.size(), 1);
        QVERIFY(waits.first()->isActive());
        // 30 days are 2,592,000,000 ms, above the int limit of 2,147,483,647 that QTimer's
        // interval has to fit; a wrapped value would be negative.
        QVERIFY(waits.first()->interval() > 0);
        clock->advance(30 * 86400 - 1);
        QCOMPARE(timer.state(), State::scheduled);
        clock->advance(1);
        QCOMPARE(timer.state(), State::finished);
    }

    void codedFormRoundTrip_data()
    {
        QTest::addColumn<int>("command"); // 0 none, 1 start, 2 start and pause
        QTest::newRow("inited") << 0;
        QTest::newRow("scheduled") << 1;
        QTest::newRow("paused") << 2;
    }

    void codedFormRoundTrip()
    {
        QFETCH(int, command);
        auto timer = makeTimer();
        if (command >= 1)
            timer->start();
        // Moves time so that the scheduled and paused rows carry 558 s left, a value that a copy
        // falling back to the full 600 s would miss.
        clock->advance(42);
        if (command >= 2)
            timer->pause();
        const auto copy = CookingTimer::fromJson(timer->toJson());
        QVERIFY(copy);
        // fromJson() is given no clock, so the copy is bound before its time left and end date are
        // compared.
        copy->bind(clock.get(), ticker.get());
        QCOMPARE(copy->id(), timer->id());
        QCOMPARE(copy->recipeID(), timer->recipeID());
        QCOMPARE(copy->recipeName(), timer->recipeName());
        QCOMPARE(copy->step(), 2);
        QCOMPARE(copy->cookingInterval(), timer->cookingInterval());
        QCOMPARE(copy->state(), timer->state());
        QCOMPARE(copy->timeInterval(), timer->timeInterval());
        QCOMPARE(copy->endDate(), timer->endDate());
    }

    void codedFormRejectsDamage_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        // QUuid would parse this spelling by itself, so the refusal has to come from a stricter
        // check of the text form.
        QTest::newRow("lower-case braces id") << "id" << QJsonValue("{8d5e0f1c-0000-4000-8000-000000000000}");
        QTest::newRow("no recipe") << "recipeID" << QJsonValue();
        QTest::newRow("unknown state") << "state" << QJsonValue("running");
        QTest::newRow("range not a pair") << "cookingInterval" << QJsonValue(QJsonObject{{"range", 3}});
        QTest::newRow("step as text") << "step" << QJsonValue("2");
    }

    void codedFormRejectsDamage()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QJsonObject object = makeTimer()->toJson();
        // A null value in a row stands for a missing key. As the rest of the object is valid, the
        // one change is the sole reason for a refusal.
        if (value.isNull())
            object.remove(key);
        else
            object.insert(key, value);
        QVERIFY(!CookingTimer::fromJson(object));
    }

    // The same stored text is decoded twice: 300 s after the start, with 300 s left, and 3900 s
    // after it, long past the end. Both times the end date stays start + 600 s, not the moment of
    // resuming.
    void resumeAfterRestart()
    {
        auto timer = makeTimer();
        timer->start();
        const QJsonObject stored = timer->toJson();
        timer.reset();

        clock->advance(300);
        auto running = CookingTimer::fromJson(stored);
        running->bind(clock.get(), ticker.get());
        running->resume();
        QCOMPARE(running->state(), State::scheduled);
        QCOMPARE(running->endDate(), start.addSecs(600));
        QCOMPARE(running->timeInterval(), 300.0);

        clock->advance(3600);
        auto ended = CookingTimer::fromJson(stored);
        ended->bind(clock.get(), ticker.get());
        ended->resume();
        QCOMPARE(ended->state(), State::finished);
        QCOMPARE(ended->endDate(), start.addSecs(600));
        QCOMPARE(ended->timeInterval(), 0.0);
    }

    // Three running timers and a hundred labels on them: one timer of a second or
    // less in the whole picture, and one beat per second for every label.
    void idleCost()
    {
        std::vector<std::unique_ptr<CookingTimer>> timers;
        for (int i = 0; i < 3; ++i) {
            timers.push_back(makeTimer());
            timers.back()->start();
        }
        std::vector<std::unique_ptr<QObject>> labels;
        int beats = 0;
        for (int i = 0; i < 100; ++i) {
            labels.push_back(std::make_unique<QObject>());
            // With i % 3 the timers get 34, 33 and 33 receivers. Each label is the connection's
            // context object, so destroying it also disconnects it.
            connect(timers[i % 3].get(), &CookingTimer::timeIntervalChanged, labels.back().get(),
                    [&beats] { ++beats; });
        }

        // Event dispatcher timers are looked up per object, and findChildren() leaves out the
        // object it is called on, so owners and descendants are both gathered.
        QList<QObject *> objects{ticker.get(), clock.get()};
        objects += ticker->findChildren<QObject *>();
        for (const auto &timer : timers)
            objects << timer.get() << timer->findChildren<QObject *>();
        for (const auto &label : labels)
            objects << label.get();
        int frequentTimers = 0;
        for (QObject *object : objects) {
            // Intervals are in milliseconds. A beat kept per timer or per label would raise the
            // count above 1.
            for (const auto &info : QAbstractEventDispatcher::instance()->registeredTimers(object))
                frequentTimers += info.interval <= 1000 ? 1 : 0;
        }
        QCOMPARE(frequentTimers, 1);

        clock->advance(1);
        QCOMPARE(beats, 100);

        // Labels that go away take the ticker down with them, at the latest one beat later.
        labels.clear();
        clock->advance(1);
        QVERIFY(!ticker->isRunning());
    }
};

// A core application is enough: nothing here draws, and it supplies the event dispatcher that
// QTimer and idleCost() need.
QTEST_GUILESS_MAIN(tst_CookingTimer)
#include "tst_CookingTimer.moc"
