/*
 * Tests TimerService together with the stores and notification centre it works on, using a
 * hand-moved clock and a fake presenter. A step's text yields cooking intervals, an interval
 * becomes a timer handed to the service, and the service starts it, stores it and schedules its
 * notification. restartProgram() rebuilds store, centre and service on the same suite while clock,
 * ticker and presenter live on, so a test can see what survives a restart.
 */
#include "Timers/ManualClock.h"
#include "Timers/Ticker.h"
#include "Timers/TimerService.h"

#include "Coding/UuidText.h"
#include "Notifications/FakeNotificationPresenter.h"
#include "Notifications/UserNotificationCenter.h"
#include "Settings/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <memory>

using State = CookingTimer::State;

namespace {
const QDateTime start(QDate(2026, 12, 26), QTime(18, 35), QTimeZone::utc());
const QUuid recipeID = QUuid::fromString(QStringLiteral("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"));
// Holds two spans: index 0 is the range, timed by its lower end as 25 * 60 = 1500 s, and index 1
// is the rest of 300 s.
const QString stepText = QStringLiteral("Bake for 25-30 minutes, then rest 5 min.");
// Every store here opens this one suite, which is how a rebuilt service finds the timers of the
// one before it.
const QString suite = QStringLiteral("group.dev.tolmerin.share");
} // namespace

class tst_TimerService : public QObject
{
    Q_OBJECT

    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<Ticker> ticker;
    // Not replaced by restartProgram(), so its list of presented notifications spans program runs.
    std::unique_ptr<FakeNotificationPresenter> presenter;
    std::unique_ptr<UserDefaults> store;
    std::unique_ptr<UserNotificationCenter> notifications;
    // Declared last because it holds pointers to the members above; it is therefore destroyed
    // first.
    std::unique_ptr<TimerService> service;

    // Ends the program and starts it again on the same app group.
    void restartProgram()
    {
        // Service and centre go before the store is replaced, since both were built on a reference
        // to it.
        service.reset();
        notifications.reset();
        store = std::make_unique<UserDefaults>(suite);
        notifications = std::make_unique<UserNotificationCenter>(*store, presenter.get(), clock.get());
        // Set before the service exists, so that whatever it schedules while loading meets an
        // authorized centre.
        notifications->setAuthorized(true);
        service = std::make_unique<TimerService>(*store, notifications.get(), clock.get(), ticker.get());
    }

    // The service owns the timer, so the pointer is good only until remove() or restartProgram().
    // It may be an earlier timer, because add() hands back the unfinished one of the same span.
    CookingTimer *addTimer(int intervalIndex = 0, int step = 3)
    {
        const CookingInterval interval = service->cookingIntervals(stepText, recipeID, step).value(intervalIndex);
        return service->add(std::make_unique<CookingTimer>(recipeID, QStringLiteral("Borscht"), step, interval,
                                                           interval.timeInterval));
    }

    // With nothing pending it returns a default request, so a comparison fails instead of the test
    // reading from an empty list.
    UserNotificationRequest pendingRequest() const
    {
        const auto pending = notifications->pendingNotificationRequests();
        return pending.isEmpty() ? UserNotificationRequest() : pending.first();
    }

private slots:
    void init()
    {
        clock = std::make_unique<ManualClock>(start);
        ticker = std::make_unique<Ticker>(clock.get());
        presenter = std::make_unique<FakeNotificationPresenter>();
        // Must happen before restartProgram() opens the suite, or timers stored by the previous
        // test would be loaded into this one.
        QFile::remove(UserDefaults::filePathForSuite(suite));
        restartProgram();
    }

    void cleanup()
    {
        service.reset();
        notifications.reset();
        store.reset();
    }

    void addStartsAndSchedulesTheNotification()
    {
        QSignalSpy changed(service.get(), &TimerService::cookingTimersChanged);
        CookingTimer *timer = addTimer();
        // One signal for the whole call, even though adding also starts the timer.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(service->cookingTimers(), QList<CookingTimer *>{timer});
        QCOMPARE(timer->state(), State::scheduled);
        QCOMPARE(timer->endDate(), start.addSecs(1500));

        const UserNotificationRequest request = pendingRequest();
        QCOMPARE(request.identifier, UuidText::toText(timer->id()));
        QCOMPARE(request.triggerDate, start.addSecs(1500));
        QCOMPARE(request.content.title, QStringLiteral("Borscht"));
        // The values are text, the step included: step 3 travels as "3", and the recipe's id in
        // upper case without braces.
        QCOMPARE(request.content.userInfo,
                 (QVariantMap{{"recipeID", "E621E1F8-C36C-495A-93FC-0C247A3E6E5F"},
                              {"timerID", UuidText::toText(timer->id())},
                              {"recipeStep", "3"}}));
    }

    void pauseWithdrawsAndResumeReschedules()
    {
        CookingTimer *timer = addTimer();
        clock->advance(500);
        service->pause(timer);
        QVERIFY(notifications->pendingNotificationRequests().isEmpty());
        clock->advance(60);
        service->start(timer);
        // 1500 - 500 leaves 1000 s; the 60 s spent paused do not shorten it.
        QCOMPARE(pendingRequest().triggerDate, clock->now().addSecs(1000));
        clock->advance(100);
        service->restart(timer);
        // A restart plans the full 1500 s again. The single pending request below shows that the
        // old one was replaced, not joined by a second.
        QCOMPARE(pendingRequest().triggerDate, clock->now().addSecs(1500));
        QCOMPARE(notifications->pendingNotificationRequests().size(), 1);
    }

    // The whole life across program restarts: once while it runs, once after it ended
    // while nothing ran.
    void keptAcrossRestarts()
    {
        // Keeps the id by value, because the timer itself goes away with the service.
        const QUuid id = addTimer()->id();
        // Index 1 is the 300 s span; paused after 60 s, it must still have 240 s left after any
        // stretch of time.
        CookingTimer *paused = addTimer(1);
        clock->advance(60);
        service->pause(paused);

        clock->advance(600);
        restartProgram();
        QCOMPARE(service->cookingTimers().size(), 2);
        CookingTimer *running = service->cookingTimers().at(0);
        QCOMPARE(running->id(), id);
        QCOMPARE(running->state(), State::scheduled);
        QCOMPARE(running->endDate(), start.addSecs(1500));
        // 60 + 600 s have passed since the start, so 1500 - 660 = 840 s remain.
        QCOMPARE(running->timeInterval(), 840.0);
        QCOMPARE(service->cookingTimers().at(1)->state(), State::paused);
        QCOMPARE(service->cookingTimers().at(1)->timeInterval(), 240.0);

        // Both are gone before the clock moves, so the end passes with neither a timer nor a
        // notification centre to notice it.
        service.reset();
        notifications.reset();
        clock->advance(3600);
        restartProgram();
        CookingTimer *ended = service->cookingTimers().at(0);
        QCOMPARE(ended->state(), State::finished);
        QCOMPARE(ended->endDate(), start.addSecs(1500));
        QCOMPARE(ended->timeInterval(), 0.0);
        // Its notification, due while nothing ran, is shown once the program runs.
        QTRY_COMPARE(presenter->presented.size(), 1);
        QCOMPARE(presenter->presented.first().notification.request.identifier, UuidText::toText(id));

        // The full length is part of what was stored: a timer loaded as finished, with 0 s left,
        // still restarts with 1500 s.
        service->restart(ended);
        QCOMPARE(ended->state(), State::scheduled);
        QCOMPARE(ended->endDate(), clock->now().addSecs(1500));
    }

    void finishDeliversAndTapCarriesTheStep()
    {
        CookingTimer *timer = addTimer();
        QSignalSpy tapped(notifications.get(), &UserNotificationCenter::didReceive);
        clock->advance(1500);
        QCOMPARE(timer->state(), State::finished);
        QCOMPARE(presenter->presented.size(), 1);
        // Stands for the user's tap on the notification; the centre answers with didReceive,
        // carrying the request that was scheduled.
        presenter->activate(UuidText::toText(timer->id()));
        QCOMPARE(tapped.count(), 1);
        const auto info = tapped.first().first().value<UserNotificationResponse>().notification.request.content.userInfo;
        QCOMPARE(info.value("recipeID").toString(), UuidText::toText(recipeID));
        QCOMPARE(info.value("recipeStep").toString(), QStringLiteral("3"));
    }

    // After 10 s the notification is still pending, after 1500 s it has been delivered. Removal
    // has to clear both kinds.
    void removeWithdrawsNotifications_data()
    {
        QTest::addColumn<double>("elapsed");
        QTest::newRow("running") << 10.0;
        QTest::newRow("finished and shown") << 1500.0;
    }

    void removeWithdrawsNotifications()
    {
        QFETCH(double, elapsed);
        CookingTimer *timer = addTimer();
        const QString identifier = UuidText::toText(timer->id());
        clock->advance(elapsed);
        service->remove(timer);
        QVERIFY(service->cookingTimers().isEmpty());
        QVERIFY(notifications->pendingNotificationRequests().isEmpty());
        QVERIFY(notifications->deliveredNotifications().isEmpty());
        // Goes past the planned end, where a forgotten request would show. One presentation is
        // allowed, since the finished row had its own before the removal.
        clock->advance(3000);
        QVERIFY(presenter->presented.size() <= 1);
        // Loading again shows that the timer left the store as well as the list.
        restartProgram();
        QVERIFY(service->cookingTimers().isEmpty());
    }

    // One span gets one timer while it is unfinished, however often it is tapped.
    void noSecondTimerForARunningSpan()
    {
        CookingTimer *first = addTimer();
        // The newly built timer is not taken up: add() returns the existing one and the list does
        // not grow.
        QCOMPARE(addTimer(), first);
        QCOMPARE(service->cookingTimers().size(), 1);
        QVERIFY(addTimer(0, 4) != first); // another step is another span
        QVERIFY(addTimer(1) != first);
        QCOMPARE(service->cookingTimers().size(), 3);

        // Ends the first timer. It stays in the list, but being finished it no longer blocks a new
        // one for its span.
        clock->advance(1500);
        QCOMPARE(first->state(), State::finished);
        CookingTimer *again = addTimer();
        QVERIFY(again != first);
        QCOMPARE(again->state(), State::scheduled);
    }

    // Recipe, step and interval together make the key. The last three lookups each change one of
    // them and must find nothing, while a paused timer is still found.
    void findsTheTimerOfASpan()
    {
        const QList<CookingInterval> intervals = service->cookingIntervals(stepText, recipeID, 3);
        QCOMPARE(intervals.size(), 2);
        QCOMPARE(service->timer(recipeID, 3, intervals.at(0)), nullptr);
        CookingTimer *timer = addTimer();
        service->pause(timer);
        QCOMPARE(service->timer(recipeID, 3, intervals.at(0)), timer);
        QCOMPARE(service->timer(recipeID, 4, intervals.at(0)), nullptr);
        QCOMPARE(service->timer(QUuid::createUuid(), 3, intervals.at(0)), nullptr);
        QCOMPARE(service->timer(recipeID, 3, intervals.at(1)), nullptr);
    }

    // The remembered spans belong to the text they were found in.
    void intervalsFollowTheText()
    {
        // Recipe and step stay the same throughout, so a lookup by these alone would return 600 s
        // for the second text instead of 720.
        QCOMPARE(service->cookingIntervals(QStringLiteral("Boil 10 minutes"), recipeID, 1).first().timeInterval, 600.0);
        QCOMPARE(service->cookingIntervals(QStringLiteral("Boil 12 minutes"), recipeID, 1).first().timeInterval, 720.0);
        QCOMPARE(service->cookingIntervals(QStringLiteral("Boil 10 minutes"), recipeID, 1).first().timeInterval, 600.0);
        QVERIFY(service->cookingIntervals(QStringLiteral("Serve."), recipeID, 1).isEmpty());
    }

    void damagedStoreLosesOnlyTheDamagedTimer()
    {
        const QUuid id = addTimer()->id();
        // The stored value is one JSON array with an entry per timer. A broken entry is appended
        // and written back for the next start to read.
        QJsonArray stored = QJsonDocument::fromJson(store->data(TimerService::storageKey).value()).array();
        stored.append(QJsonObject{{"id", "not a uuid"}});
        store->setValue(TimerService::storageKey, QJsonDocument(stored).toJson());
        restartProgram();
        QCOMPARE(service->cookingTimers().size(), 1);
        QCOMPARE(service->cookingTimers().first()->id(), id);
    }
};

QTEST_GUILESS_MAIN(tst_TimerService)
#include "tst_TimerService.moc"
