/*
 * Tests the notification centre with a clock moved by hand and a presenter that records what it is
 * given, so due times, permission and restarts need neither waiting nor a desktop. init() gives
 * each test a clock at the same moment, a new presenter and a store whose file has been removed.
 * restart() replaces only the store and the centre: what the centre still knows afterwards must
 * have come through the app group's file, while the clock's time and the presenter's records carry
 * on. Tests that schedule something for delivery call authorize() first, because add() refuses
 * requests without permission.
 */
#include "Notifications/FakeNotificationPresenter.h"
#include "Notifications/UserNotificationCenter.h"
#include "Settings/UserDefaults.h"
#include "Timers/ManualClock.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <memory>

using Status = UserNotificationSettings::AuthorizationStatus;
using Setting = UserNotificationSettings::Setting;

namespace {
// A fixed moment in UTC, so the machine's time zone and clock changes have no effect on the due
// times.
const QDateTime start(QDate(2026, 12, 26), QTime(18, 0), QTimeZone::utc());

// The same arguments give equal requests, which lets a test compare a delivered request with one
// built anew.
UserNotificationRequest request(const QString &identifier, const QDateTime &at)
{
    // Values are matched by position, so a field put in between in UserNotificationContent would
    // shift the ones after it.
    UserNotificationContent content{QStringLiteral("Borscht"), QStringLiteral("25-30 minutes"),
                                    QStringLiteral("Misc.Done"), true,
                                    {{QStringLiteral("recipeID"), QStringLiteral("E621E1F8-C36C-495A-93FC-0C247A3E6E5F")},
                                     {QStringLiteral("recipeStep"), QStringLiteral("3")}}};
    return {identifier, content, at};
}
} // namespace

class tst_UserNotificationCenter : public QObject
{
    Q_OBJECT

    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<UserDefaults> store;
    std::unique_ptr<FakeNotificationPresenter> presenter;
    // Declared last and so destroyed first, while the store, presenter and clock handed to it
    // still exist.
    std::unique_ptr<UserNotificationCenter> center;

    // A fresh program on the same app group: the store is read again from its file.
    void restart()
    {
        // The centre goes first, as it was given a reference to the store that the next line
        // destroys.
        center.reset();
        store = std::make_unique<UserDefaults>(QStringLiteral("group.dev.tolmerin.share"));
        // Presenter and clock are the same objects as before, so presented notifications still
        // count and time does not jump back.
        center = std::make_unique<UserNotificationCenter>(*store, presenter.get(), clock.get());
    }

    void authorize()
    {
        center->setAuthorized(true);
    }

private slots:
    void init()
    {
        clock = std::make_unique<ManualClock>(start);
        presenter = std::make_unique<FakeNotificationPresenter>();
        // Must come before restart(), which reads the store: otherwise permission and requests
        // saved by the previous test would be found again.
        QFile::remove(UserDefaults::filePathForSuite(QStringLiteral("group.dev.tolmerin.share")));
        restart();
    }

    void cleanup()
    {
        // Ends the centre before its store, and before the next init() replaces the clock and
        // presenter it was handed.
        center.reset();
        store.reset();
    }

    // Nobody listens to authorizationRequested here, so no one could answer. The callback then
    // runs at once with an error, and the status stays notDetermined instead of turning into a
    // refusal.
    void permissionWithoutDialogFails()
    {
        bool answered = false;
        center->requestAuthorization([&](bool granted, const QString &error) {
            answered = true;
            QVERIFY(!granted);
            QVERIFY(!error.isEmpty());
        });
        // Shows that the callback ran before requestAuthorization returned; without this check,
        // the ones inside it might never execute unnoticed.
        QVERIFY(answered);
        QCOMPARE(center->notificationSettings().authorizationStatus, Status::notDetermined);
    }

    void permissionAskedOnceAndKept_data()
    {
        QTest::addColumn<bool>("granted");
        QTest::addColumn<Status>("status");
        QTest::newRow("allowed") << true << Status::authorized;
        QTest::newRow("refused") << false << Status::denied;
    }

    void permissionAskedOnceAndKept()
    {
        QFETCH(bool, granted);
        QFETCH(Status, status);
        // The spy doubles as the listener. With a receiver connected the requests wait for an
        // answer, unlike in permissionWithoutDialogFails.
        QSignalSpy asked(center.get(), &UserNotificationCenter::authorizationRequested);
        QList<bool> answers;
        // Two requests before any answer share one question. Both callbacks are held back and then
        // get the same answer, so a refusal gives {false, false}.
        center->requestAuthorization([&](bool g, const QString &) { answers << g; });
        center->requestAuthorization([&](bool g, const QString &) { answers << g; });
        QCOMPARE(asked.count(), 1);
        QVERIFY(answers.isEmpty());
        center->answerAuthorizationRequest(granted);
        QCOMPARE(answers, (QList<bool>{granted, granted}));

        // From here on only the saved answer counts: the question is not put again, whether it was
        // allowed or refused.
        restart();
        QCOMPARE(center->notificationSettings().authorizationStatus, status);
        QSignalSpy askedAgain(center.get(), &UserNotificationCenter::authorizationRequested);
        center->requestAuthorization([&](bool g, const QString &) { answers << g; });
        QCOMPARE(askedAgain.count(), 0);
        QCOMPARE(answers.last(), granted);
    }

    void settingsKeptInAppGroup()
    {
        authorize();
        center->setSoundSetting(Setting::disabled);
        center->setScheduledDeliverySetting(Setting::enabled);
        restart();
        const UserNotificationSettings settings = center->notificationSettings();
        QCOMPARE(settings.authorizationStatus, Status::authorized);
        // This test never sets the alert setting itself, so the check covers a value left alone
        // next to two that were changed.
        QCOMPARE(settings.alertSetting, Setting::enabled);
        QCOMPARE(settings.soundSetting, Setting::disabled);
        QCOMPARE(settings.scheduledDeliverySetting, Setting::enabled);
    }

    void allowsTimerAlerts_data()
    {
        QTest::addColumn<UserNotificationSettings>("settings");
        QTest::addColumn<bool>("allowed");
        // Only the status is set, so the default alert, sound and delivery settings must already
        // allow timers. Each later row starts again from this one and changes a single field, so a
        // failing row points at one rule.
        UserNotificationSettings good;
        good.authorizationStatus = Status::authorized;
        QTest::newRow("all set") << good << true;
        UserNotificationSettings s = good;
        s.authorizationStatus = Status::notDetermined;
        QTest::newRow("not asked") << s << false;
        s = good;
        s.authorizationStatus = Status::denied;
        QTest::newRow("denied") << s << false;
        s = good;
        s.alertSetting = Setting::disabled;
        QTest::newRow("no alerts") << s << false;
        s = good;
        // Missing sound support is enough to refuse, even though the user switched nothing off.
        s.soundSetting = Setting::notSupported;
        QTest::newRow("no sound") << s << false;
        s = good;
        // The one setting that blocks when enabled: a timer alert held back for a later summary
        // would miss its moment.
        s.scheduledDeliverySetting = Setting::enabled;
        QTest::newRow("summary") << s << false;
    }

    void allowsTimerAlerts()
    {
        QFETCH(UserNotificationSettings, settings);
        QFETCH(bool, allowed);
        QCOMPARE(settings.allowsTimerAlerts(), allowed);
    }

    void addRefusedWithoutPermission()
    {
        QString error;
        // A refusal is reported twice, by the result and by the error text, and leaves nothing
        // behind among the pending requests.
        QVERIFY(!center->add(request("A", start.addSecs(60)), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(center->pendingNotificationRequests().isEmpty());
    }

    void deliveredAtItsMomentAndTapped()
    {
        authorize();
        // Added before "early" although due after it, so delivery has to follow the due time and
        // not the order of adding.
        QVERIFY(center->add(request("late", start.addSecs(120))));
        QVERIFY(center->add(request("early", start.addSecs(60))));
        // The same identifier replaces the earlier request, moving it from 60 to 90 seconds. That
        // leaves two pending: "late" at 120 and "early" at 90.
        QVERIFY(center->add(request("early", start.addSecs(90)))); // replaces
        QCOMPARE(center->pendingNotificationRequests().size(), 2);

        // At 89 seconds the replaced time of 60 has passed and nothing may have been shown. One
        // more second reaches 90, which counts as due.
        clock->advance(89);
        QVERIFY(presenter->presented.isEmpty());
        clock->advance(1);
        QCOMPARE(presenter->presented.size(), 1);
        QCOMPARE(presenter->presented.first().notification.request, request("early", start.addSecs(90)));
        QVERIFY(presenter->presented.first().withSound);
        // "late" is still waiting for second 120, while "early" has moved from the pending list to
        // the delivered one.
        QCOMPARE(center->pendingNotificationRequests().size(), 1);
        QCOMPARE(center->deliveredNotifications().size(), 1);

        QSignalSpy tapped(center.get(), &UserNotificationCenter::didReceive);
        // Plays the user's click. The presenter passes on only an identifier, so the centre has to
        // find the delivered notification, user info included, by itself.
        presenter->activate("early");
        QCOMPARE(tapped.count(), 1);
        const auto response = tapped.first().first().value<UserNotificationResponse>();
        QCOMPARE(response.actionIdentifier, QStringLiteral("default"));
        QCOMPARE(response.notification.request.content.userInfo.value("recipeStep").toString(), QStringLiteral("3"));
    }

    void soundFollowsSetting()
    {
        authorize();
        // Switching off sound does not hold back the notification; it only changes the flag handed
        // to the presenter.
        center->setSoundSetting(Setting::disabled);
        center->add(request("A", start.addSecs(1)));
        clock->advance(1);
        QCOMPARE(presenter->presented.size(), 1);
        QVERIFY(!presenter->presented.first().withSound);
    }

    void removal()
    {
        authorize();
        center->add(request("A", start.addSecs(10)));
        center->add(request("B", start.addSecs(20)));
        // Reaches A's moment but not B's, so A is delivered and B still pending when the two kinds
        // of removal are tried.
        clock->advance(10);
        center->removeDeliveredNotifications({"A"});
        center->removePendingNotificationRequests({"B"});
        // Only A had been shown, so only A is taken back from the presenter. Removing the pending
        // B needs no call to it.
        QCOMPARE(presenter->dismissedIdentifiers, QStringList{"A"});
        QVERIFY(center->deliveredNotifications().isEmpty());
        QVERIFY(center->pendingNotificationRequests().isEmpty());
        // The clock now stands at 110 seconds, well past B's 20. The count stays at one, so the
        // removed request had no timer left behind.
        clock->advance(100);
        QCOMPARE(presenter->presented.size(), 1);
    }

    // Requests survive a restart; one that came due while nothing ran is delivered
    // when the centre starts again.
    void requestsKeptAcrossRestarts()
    {
        authorize();
        center->add(request("soon", start.addSecs(60)));
        center->add(request("later", start.addSecs(600)));
        // No centre exists while the clock passes second 60, so nothing can deliver "soon" at its
        // moment.
        center.reset();
        clock->advance(120);
        restart();
        // Right after construction both requests are still pending. The overdue one is delivered
        // later, from the event loop, which is why the next check has to retry.
        QCOMPARE(center->pendingNotificationRequests().size(), 2);
        QTRY_COMPARE(presenter->presented.size(), 1);
        QCOMPARE(presenter->presented.first().notification.request.identifier, QStringLiteral("soon"));
        QCOMPARE(center->pendingNotificationRequests().size(), 1);
        // A second restart shows that the list of delivered notifications is stored too, not only
        // the pending requests.
        restart();
        QCOMPARE(center->deliveredNotifications().size(), 1);
    }

    void nothingShownWithoutService()
    {
        authorize();
        // Set after the centre was built, so availability has to be looked up later than at
        // construction.
        presenter->available = false;
        center->add(request("A", start.addSecs(1)));
        clock->advance(1);
        QVERIFY(presenter->presented.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_UserNotificationCenter)
#include "tst_UserNotificationCenter.moc"
