/*
 * Checks the small models behind the cooking views by setting a state, moving the fixture's
 * hand-driven clock and comparing what the model then shows. Setup and teardown of the fixture
 * surround each test, so no timer or setting carries over. Tests with a table come in pairs: the
 * _data slot adds named columns and rows, and the slot of the same name fetches them by name, so
 * names and types must agree on both sides. One test uses the real clock and the event loop
 * instead, because it counts wake-ups.
 */
#include "RecipeFixture.h"

#include "Recipe/BrowserLink.h"
#include "Recipe/NotificationChecklist.h"
#include "Recipe/ReviewPrompt.h"
#include "Recipe/TimeText.h"
#include "Recipe/TimerRow.h"
#include "Recipe/TimersBarModel.h"

#include "Timers/CookingIntervalFinder.h"
#include "Timers/SystemClock.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using Status = UserNotificationSettings::AuthorizationStatus;
using Setting = UserNotificationSettings::Setting;

namespace {

// Counts the timer events the whole program receives.
class TimerEventCounter : public QObject
{
public:
    // Set back to zero by the test between its two measurements.
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // As a filter on the application object this sees each event before its receiver does,
        // whichever object of the main thread it is meant for.
        if (event->type() == QEvent::Timer)
            ++count;
        // False lets the event go on to its receiver; true would swallow the very beats being
        // counted.
        return false;
    }
};

} // namespace

// The cooking aids beside the step list: the ring's rule, live time labels on the one
// shared beat, the timers bar's rows, the notification checklist's rows and the small
// rules of the review prompt and the browser link.
class tst_CookingViews : public QObject
{
    Q_OBJECT

    RecipeFixture fixture;
    const QUuid recipeID = QUuid::createUuid();

    // Adds a timer for the first time named in `text`, running for the whole of it: "Bake 10
    // minutes" gives 600 seconds. The service takes ownership, the caller only borrows the
    // pointer.
    CookingTimer *addTimer(const QString &text, int step)
    {
        // With no time in the text, value(0) yields a default interval rather than failing, so
        // pass a text that names one.
        const CookingInterval interval = CookingIntervalFinder::find(text).value(0);
        return fixture.timers->add(std::make_unique<CookingTimer>(recipeID, QStringLiteral("Borscht"), step, interval,
                                                                  interval.timeInterval));
    }

private slots:
    // Runs before each test and again before each row of a table; a failed check here keeps that
    // test from running.
    void init()
    {
        QVERIFY(fixture.setUp());
        fixture.setNotifications(Status::authorized);
    }
    void cleanup() { fixture.tearDown(); }

    void theRingShowsTheRemainingShare_data()
    {
        QTest::addColumn<double>("remaining");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("share"); // -1: the ring stays as it was
        QTest::newRow("full") << 600.0 << 600.0 << 1.0;
        QTest::newRow("half") << 300.0 << 600.0 << 0.5;
        QTest::newRow("more than the span") << 700.0 << 600.0 << 1.0;
        QTest::newRow("finished") << 0.0 << 600.0 << 0.0;
        // A negative rest has no share at all, which differs from the 0 of a finished timer.
        QTest::newRow("negative") << -3.0 << 600.0 << -1.0;
        // Nothing may be divided by a length of zero: the expected share is 0, not the NaN that 0
        // / 0 would give.
        QTest::newRow("span of no length") << 0.0 << 0.0 << 0.0;
    }

    void theRingShowsTheRemainingShare()
    {
        QFETCH(double, remaining);
        QFETCH(double, length);
        QFETCH(double, share);
        // Folds "no value" into -1 so that the table can hold plain doubles; no real share is
        // negative, so the two can't be confused.
        const std::optional<double> result = TimerRow::share(remaining, length);
        QCOMPARE(result.value_or(-1.0), share);
    }

    // Takes one row through pause, resume, finish and restart with the same button, checking after
    // each tap what the timer itself says.
    void thePrimaryButtonReadsTheStateWhenTapped()
    {
        CookingTimer *timer = addTimer(QStringLiteral("Bake 10 minutes"), 2);
        TimerRow row;
        row.setTimer(timer);
        QCOMPARE(row.primarySymbol(), QStringLiteral("pause.fill"));
        QCOMPARE(row.progress(), 1.0);
        fixture.clock->advance(150);
        // 150 of 600 seconds have passed: 450 / 600 = 0.75.
        QCOMPARE(row.progress(), 0.75);
        // Two taps in a row with no event loop between them: the first pauses, the second must see
        // the paused state and resume. An action chosen before the tap would pause twice.
        row.primary();
        row.primary();
        QCOMPARE(timer->state(), CookingTimer::State::scheduled);
        row.primary();
        QCOMPARE(timer->state(), CookingTimer::State::paused);
        // The 450 seconds left are 7 minutes 30.
        QCOMPARE(row.remainingText(), QStringLiteral("00:07:30"));
        row.primary();
        // 600 seconds are more than the 450 left, so the resumed timer runs out.
        fixture.clock->advance(600);
        QCOMPARE(timer->state(), CookingTimer::State::finished);
        QCOMPARE(row.progress(), 0.0);
        QCOMPARE(row.primarySymbol(), QStringLiteral("arrow.counterclockwise"));
        // On a finished timer the button restarts it, with the full length ahead again.
        row.primary();
        QCOMPARE(timer->state(), CookingTimer::State::scheduled);
        QCOMPARE(row.progress(), 1.0);
    }

    void liveLabelsFollowTheClock()
    {
        TimeText countdown;
        countdown.setStyle(TimeText::Style::Timer);
        // 125 seconds are 2 minutes 5; after the clock moves by 5 the label must have changed
        // without being set again.
        countdown.setDate(fixture.clock->now().addSecs(125));
        QCOMPARE(countdown.text(), QStringLiteral("00:02:05"));
        fixture.clock->advance(5);
        QCOMPARE(countdown.text(), QStringLiteral("00:02:00"));

        // 18:35 now: ten minutes from now reads 18:45 until the clock passes 18:36.
        TimeText readyAt;
        readyAt.setStyle(TimeText::Style::Time);
        readyAt.setInterval(600);
        // The expected text comes from the same formatter, so the test holds for 12-hour and
        // 24-hour locales alike.
        const QString at1845 = TimeText::timeText(fixture.clock->now(), 600);
        QCOMPARE(readyAt.text(), at1845);
        fixture.clock->advance(40);
        QCOMPARE(readyAt.text(), at1845);
        // These 60 seconds cross the end of a minute whatever second they start at, so the shown
        // time has to move on.
        fixture.clock->advance(60);
        QCOMPARE(readyAt.text(), TimeText::timeText(fixture.clock->now(), 600));
        QVERIFY(readyAt.text() != at1845);
    }

    void relativeTimesUseTheLargestWholeUnit_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("english");
        QTest::newRow("an hour ago") << qint64(-3600) << QStringLiteral("1 hr. ago");
        // 5400 seconds are one and a half hours; the unit is cut to its whole part, not rounded up
        // to 2.
        QTest::newRow("ninety minutes ago") << qint64(-5400) << QStringLiteral("1 hr. ago");
        QTest::newRow("in five minutes") << qint64(300) << QStringLiteral("in 5 min.");
        QTest::newRow("three days ago") << qint64(-3 * 86400) << QStringLiteral("3 days ago");
        QTest::newRow("seconds ago") << qint64(-20) << QStringLiteral("20 sec. ago");
    }

    void relativeTimesUseTheLargestWholeUnit()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, english);
        const QDateTime now = fixture.clock->now();
        // The locale is passed in, so the expected English doesn't depend on the machine's
        // settings.
        QCOMPARE(TimeText::relativeText(now, now.addSecs(seconds), QLocale(QLocale::English, QLocale::UnitedStates)),
                 english);
        // For Russian only the presence of a text is checked, not its wording.
        QVERIFY(!TimeText::relativeText(now, now.addSecs(seconds), QLocale(QLocale::Russian)).isEmpty());
    }

    // Measures in two phases: first, with everything active, timer events must number about one a
    // beat and not one per label; then, with everything inactive, there must be none.
    void threeShownTimersCostOneTimerEventASecondAndHiddenNone()
    {
        // The real clock: the beats come from the event loop.
        auto clock = std::make_shared<SystemClock>();
        auto ticker = std::make_shared<Ticker>(clock.get());
        auto timers = std::make_shared<TimerService>(*fixture.defaults, fixture.notifications.get(), clock.get(),
                                                     ticker.get());
        fixture.storage->store(timers);
        QList<CookingTimer *> running;
        for (int step = 1; step <= 3; ++step) {
            const CookingInterval interval = CookingIntervalFinder::find(QStringLiteral("Bake 10 minutes")).value(0);
            running << timers->add(std::make_unique<CookingTimer>(recipeID, QStringLiteral("Borscht"), step, interval,
                                                                  interval.timeInterval));
        }
        std::vector<std::unique_ptr<TimeText>> labels;
        std::vector<std::unique_ptr<TimerRow>> rows;
        int refreshes = 0;
        for (CookingTimer *timer : running) {
            labels.push_back(std::make_unique<TimeText>());
            // The date is set before the signal is connected, so the first text isn't counted as a
            // refresh.
            labels.back()->setDate(timer->endDate());
            connect(labels.back().get(), &TimeText::textChanged, this, [&] { ++refreshes; });
            rows.push_back(std::make_unique<TimerRow>());
            rows.back()->setTimer(timer);
        }
        TimerEventCounter counter;
        qApp->installEventFilter(&counter);
        // Three beats for three labels each.
        QTRY_VERIFY_WITH_TIMEOUT(refreshes >= 9, 6000);
        // Each beat changes all three labels, so 9 refreshes are 3 beats and allow at most 4 timer
        // events, one of them to spare. A timer for each label would already give 9.
        const int beats = refreshes / 3;
        QVERIFY2(counter.count <= beats + 1, qPrintable(QString::number(counter.count) + QStringLiteral(" events for ")
                                                        + QString::number(beats) + QStringLiteral(" beats")));

        for (auto &label : labels)
            label->setActive(false);
        for (auto &row : rows)
            row->setActive(false);
        // The timers leave the beat at the next one; after that nothing wakes up.
        QTest::qWait(1100);
        // Starts the second measurement only after the last beat has let go; the 2.1 seconds that
        // follow would hold two more beats.
        counter.count = 0;
        QTest::qWait(2100);
        QCOMPARE(counter.count, 0);
        QVERIFY(!ticker->isRunning());
        qApp->removeEventFilter(&counter);
        // The rows were given plain pointers to timers the service owns, so they go before this
        // reference to the service does.
        rows.clear();
        labels.clear();
        timers.reset();
    }

    void theBarListsEveryTimerAndRemovesOne()
    {
        QList<QPair<QString, QVariantMap>> events;
        // The model reports its events through this callback; collecting them in a list lets the
        // test check their number as well as their content.
        TimersBarModel bar([&](const QString &event, const QVariantMap &parameters) { events.append({event, parameters}); },
                           nullptr);
        // Checks the model's row signals and indexes at every change and fails the test on a
        // breach. It is attached before the first timer so that the insertions are checked too.
        QAbstractItemModelTester tester(&bar);
        addTimer(QStringLiteral("Bake 10 minutes"), 2);
        CookingTimer *second = addTimer(QStringLiteral("Rest 5 minutes"), 4);
        addTimer(QStringLiteral("Chill 1 hour"), 6);
        QCOMPARE(bar.count(), 3);
        QCOMPARE(bar.data(bar.index(1), TimersBarModel::TimerRole).value<CookingTimer *>(), second);
        QSignalSpy removed(&bar, &QAbstractItemModel::rowsRemoved);
        bar.remove(1);
        QCOMPARE(removed.size(), 1);
        // The arguments of rowsRemoved are parent, first and last, so at(1) is the first removed
        // row.
        QCOMPARE(removed.first().at(1).toInt(), 1);
        QCOMPARE(bar.count(), 2);
        // The removal must reach the service, not just the rows of the bar.
        QCOMPARE(fixture.timers->cookingTimers().size(), 2);
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().first, QStringLiteral("delete_timer"));
        // Compares the whole map, so an extra parameter would fail as well as a missing one.
        QCOMPARE(events.first().second, QVariantMap({{QStringLiteral("from"), QStringLiteral("timers_bar")}}));
    }

    // The enums travel through the table as int and are cast back in the test.
    void theChecklistRowsFollowTheSettings_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("alert");
        QTest::addColumn<int>("sound");
        QTest::addColumn<int>("scheduled");
        QTest::addColumn<QList<bool>>("rows"); // allowed, at once, alerts, sounds
        QTest::newRow("all right") << int(Status::authorized) << int(Setting::enabled) << int(Setting::enabled)
                                   << int(Setting::disabled) << QList<bool>{true, true, true, true};
        QTest::newRow("never asked") << int(Status::notDetermined) << int(Setting::enabled) << int(Setting::enabled)
                                     << int(Setting::disabled) << QList<bool>{false, true, true, true};
        QTest::newRow("summary on") << int(Status::authorized) << int(Setting::enabled) << int(Setting::enabled)
                                    << int(Setting::enabled) << QList<bool>{true, false, true, true};
        QTest::newRow("no sound support") << int(Status::authorized) << int(Setting::enabled)
                                          << int(Setting::notSupported) << int(Setting::disabled)
                                          << QList<bool>{true, true, true, false};
        // A summary that isn't supported is expected to read as not delivering at once, just like
        // one that is on. The sound row stays true although notifications are denied: it follows
        // its own setting.
        QTest::newRow("summary unsupported") << int(Status::denied) << int(Setting::disabled) << int(Setting::enabled)
                                             << int(Setting::notSupported) << QList<bool>{false, false, false, true};
    }

    void theChecklistRowsFollowTheSettings()
    {
        QFETCH(int, status);
        QFETCH(int, alert);
        QFETCH(int, sound);
        QFETCH(int, scheduled);
        QFETCH(QList<bool>, rows);
        UserNotificationSettings settings;
        settings.authorizationStatus = Status(status);
        settings.alertSetting = Setting(alert);
        settings.soundSetting = Setting(sound);
        settings.scheduledDeliverySetting = Setting(scheduled);
        const auto read = NotificationChecklist::rowsFor(settings);
        QCOMPARE(QList<bool>({read.isNotificationsOn, read.isInTimeDeliveryOn, read.isAlertOn, read.isSoundOn}), rows);
        // The sheet's idea of "all right" must match the rule the settings themselves apply to
        // timer alerts.
        QCOMPARE(read.allOn(), settings.allowsTimerAlerts());
    }

    void theChecklistClosesOnceAllIsRight()
    {
        fixture.notifications->setSoundSetting(Setting::disabled);
        NotificationChecklist checklist;
        // Before the first read() the row counts as on, although the setting is already off.
        QVERIFY(checklist.isSoundOn());
        QSignalSpy dismissed(&checklist, &NotificationChecklist::dismissRequested);
        checklist.read();
        QVERIFY(!checklist.isSoundOn());
        // Reading a setting that is off must leave the sheet open.
        QCOMPARE(dismissed.size(), 0);
        // Sound was the one row still off, so switching it on completes the list and asks for
        // dismissal exactly once.
        checklist.setSounds(true);
        QVERIFY(checklist.isSoundOn());
        QCOMPARE(dismissed.size(), 1);
    }

    // The first row meets all conditions; each other row breaks exactly one of them, so a failure
    // names the condition at fault.
    void onlyTheStoreBuildAsksForARating_data()
    {
        QTest::addColumn<int>("configuration");
        QTest::addColumn<bool>("ingredients");
        QTest::addColumn<bool>("steps");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("asks");
        using C = AppEnvironment::Configuration;
        QTest::newRow("store, full recipe") << int(C::appStore) << true << true << true << true;
        QTest::newRow("test flight") << int(C::testFlight) << true << true << true << false;
        QTest::newRow("debug") << int(C::debug) << true << true << true << false;
        QTest::newRow("no ingredients") << int(C::appStore) << false << true << true << false;
        QTest::newRow("no steps") << int(C::appStore) << true << false << true << false;
        QTest::newRow("in the background") << int(C::appStore) << true << true << false << false;
    }

    void onlyTheStoreBuildAsksForARating()
    {
        QFETCH(int, configuration);
        QFETCH(bool, ingredients);
        QFETCH(bool, steps);
        QFETCH(bool, active);
        QFETCH(bool, asks);
        Recipe recipe = RecipeFixture::soup();
        // The list still holds a section, but an empty one: what counts is ingredients, not
        // sections.
        if (!ingredients)
            recipe.ingredientSectionList = {StoreFixture::section({}, QStringLiteral("Empty"))};
        if (!steps)
            recipe.instructions.clear();
        QCOMPARE(ReviewPrompt::shouldRequest(AppEnvironment::Configuration::Value(configuration), recipe, active), asks);
    }

    void onlyWebPagesOpenInTheBrowser_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << QStringLiteral("https://example.org/soup") << true;
        QTest::newRow("http") << QStringLiteral("http://example.org/soup") << true;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
        // The scheme is right, but without "//" the rest is read as a path and the host stays
        // empty.
        QTest::newRow("no host") << QStringLiteral("https:soup") << false;
        QTest::newRow("other app") << QStringLiteral("savoro://recipe?tab=all") << false;
    }

    void onlyWebPagesOpenInTheBrowser()
    {
        QFETCH(QString, url);
        QFETCH(bool, opens);
        QCOMPARE(BrowserLink::isOpenable(QUrl(url)), opens);
    }
};

// Supplies main() with an application object. The moc file has to be included below because the
// Q_OBJECT class lives in a .cpp file.
QTEST_MAIN(tst_CookingViews)
#include "tst_CookingViews.moc"
