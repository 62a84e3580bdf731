/*
 * Tests the desktop presenter against a fake notification service on a private D-Bus session bus,
 * so what it sends and what it makes of the answers can both be read. Two named connections carry
 * the traffic: "server" holds the fake service and "client" belongs to the presenter. Both stay
 * registered under their names from one test to the next, so the order of the slots matters: the
 * first test needs a bus without a service, the second claims the service's name, and the later
 * ones put a new fake on the open connection. In the last test a click also travels on through the
 * notification centre.
 */
#include "FakeNotificationServer.h"
#include "PrivateSessionBus.h"

#include "Notifications/FreedesktopNotificationPresenter.h"
#include "Notifications/UserNotificationCenter.h"
#include "Settings/UserDefaults.h"
#include "Timers/ManualClock.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimeZone>

class tst_FreedesktopNotificationPresenter : public QObject
{
    Q_OBJECT

    PrivateSessionBus daemon;
    // Set once by initTestCase; later tests reach the bus through the connection names alone.
    QString address;

    // Waits for an answer from the service: the service answers in order, so every
    // answer it sent before (an id, its capabilities) has been handled by then.
    void roundTrip()
    {
        // Uses the presenter's own connection, because replies keep their order only within one
        // connection. QDBusConnection("client") looks up a connection by name and opens none, so
        // connectToBus must have run first.
        QDBusPendingCallWatcher watcher(QDBusConnection("client").asyncCall(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("GetCapabilities"))));
        // The watcher emits finished from the event loop, which first runs inside wait(), so a spy
        // made after the call still sees it.
        QSignalSpy answered(&watcher, &QDBusPendingCallWatcher::finished);
        QVERIFY(answered.wait(5000));
    }

    // Puts `server` on the service's path, in place of any earlier one.
    void serveOnServerBus(FakeNotificationServer *server, bool claimName = false)
    {
        // The bus name belongs to the connection, not to the fake object. One claim is therefore
        // enough for all later tests, which leave claimName false.
        QVERIFY(server->serveOn(QDBusConnection("server"), claimName));
    }

private slots:
    void initTestCase()
    {
        // A skip here skips the test functions as well, so none of them runs against a bus that
        // never started.
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            QSKIP("dbus-daemon is not installed, so no private session bus can be started");
        // start() answers with an error text; an empty one means the bus is up and its address can
        // be read.
        const QString error = daemon.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        address = daemon.address();
    }

    void cleanupTestCase()
    {
        // Qt keeps named connections until they are dropped by name. This runs before the daemon
        // member is destroyed, so the bus is still there.
        QDBusConnection::disconnectFromBus("server");
        QDBusConnection::disconnectFromBus("client");
    }

    // Must stay ahead of the tests that claim the service's name. Qt Test runs slots in the order
    // of their declaration, and at this point nobody owns the name on the bus.
    void noServiceNoNotifications()
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, "client");
        FreedesktopNotificationPresenter presenter(bus);
        QVERIFY(!presenter.isAvailable());
    }

    void showsClosesAndHandsBackTheTap()
    {
        QDBusConnection serverBus = QDBusConnection::connectToBus(address, "server");
        QVERIFY(serverBus.isConnected());
        FakeNotificationServer server;
        // The name is claimed before the presenter exists, since isAvailable() is asked right
        // after construction with no event loop in between.
        serveOnServerBus(&server, true);

        QDBusConnection bus = QDBusConnection::connectToBus(address, "client");
        FreedesktopNotificationPresenter presenter(bus);
        QVERIFY(presenter.isAvailable());

        UserNotification notification;
        notification.request.identifier = QStringLiteral("TIMER-1");
        notification.request.content.title = QStringLiteral("Fish & <chips>");
        notification.request.content.subtitle = QStringLiteral("25-30 minutes");
        notification.request.content.body = QStringLiteral("Done");
        // The flag asks for sound: true leads to the sound-name hint checked below, while
        // bodyMarkup passes false and expects suppress-sound.
        presenter.present(notification, true);
        QTRY_COMPARE(server.shown.size(), 1);
        const FakeNotificationServer::Shown &shown = server.shown.first();
        // The title arrives unescaped although it holds & and <. Only the body is a candidate for
        // escaping, as bodyMarkup shows.
        QCOMPARE(shown.summary, QStringLiteral("Fish & <chips>"));
        // The service's Notify call has a summary and a body but no subtitle, so the subtitle
        // becomes the first line of the body.
        QCOMPARE(shown.body, QStringLiteral("25-30 minutes\nDone"));
        // Actions travel as a flat list of key, label, key, label, so index 0 is the first key.
        // "default" is the key for a click on the notification itself.
        QCOMPARE(shown.actions.value(0), QStringLiteral("default"));
        QCOMPARE(shown.hints.value("sound-name").toString(), QStringLiteral("alarm-clock-elapsed"));

        // A tap on our notification comes back with our identifier; others are ignored.
        QSignalSpy activated(&presenter, &UserNotificationPresenter::activated);
        // The service's id comes back in the reply to the notify call. Without this wait the
        // action could arrive before the presenter can match 41 to TIMER-1.
        roundTrip();
        // 99 is an id the presenter was never given. It goes out before 41, so once the signal for
        // 41 is counted, 99 has been handled too and a count of one shows that it was ignored.
        QVERIFY(server.invokeAction(99u, QStringLiteral("default")));
        QVERIFY(server.invokeAction(41u, QStringLiteral("default")));
        QTRY_COMPARE(activated.count(), 1);
        QCOMPARE(activated.first().first().toString(), QStringLiteral("TIMER-1"));

        presenter.dismiss(QStringLiteral("TIMER-1"));
        QTRY_COMPARE(server.closed, QList<uint>{41});

        // Created after dismiss(), so the one signal counted below stems from the service's report
        // that 41 is closed.
        QSignalSpy dismissed(&presenter, &UserNotificationPresenter::dismissed);
        QVERIFY(server.close(41u, 3u));
        QTRY_COMPARE(dismissed.count(), 1);
    }

    // Services that read markup in the body get it escaped; the others get it as it is.
    void bodyMarkup_data()
    {
        QTest::addColumn<bool>("readsMarkup");
        QTest::addColumn<QString>("body");
        // Each special character is escaped exactly once: <b> becomes &lt;b&gt; and & becomes
        // &amp;. A second pass would make the entities themselves visible to the user.
        QTest::newRow("markup service") << true << QStringLiteral("&lt;b&gt;Salt &amp; pepper&lt;/b&gt;");
        QTest::newRow("plain service") << false << QStringLiteral("<b>Salt & pepper</b>");
    }

    void bodyMarkup()
    {
        QFETCH(bool, readsMarkup);
        QFETCH(QString, body);
        FakeNotificationServer server;
        // The fake offers body-markup by default, so only the plain row takes it out, and does so
        // before the presenter can ask for the list.
        if (!readsMarkup)
            server.capabilities.removeAll(QStringLiteral("body-markup"));
        serveOnServerBus(&server);
        FreedesktopNotificationPresenter presenter(QDBusConnection("client"));
        // The capabilities arrive in an asynchronous answer. They have to be in before present(),
        // as they decide whether the body is escaped.
        roundTrip();

        UserNotification notification;
        notification.request.identifier = QStringLiteral("TIMER-2");
        notification.request.content.body = QStringLiteral("<b>Salt & pepper</b>");
        presenter.present(notification, false);
        QTRY_COMPARE(server.shown.size(), 1);
        QCOMPARE(server.shown.first().body, body);
        QCOMPARE(server.shown.first().hints.value("suppress-sound").toBool(), true);
    }

    // The whole road: a request comes due, the desktop shows it, the user clicks it and
    // the app gets the user info back.
    void tapReachesTheApp()
    {
        FakeNotificationServer server;
        serveOnServerBus(&server);
        // This clock moves only through advance(), so the request due at 18:01:00 fires when the
        // test adds 60 seconds, not when real time passes.
        ManualClock clock(QDateTime(QDate(2026, 12, 26), QTime(18, 0), QTimeZone::utc()));
        UserDefaults store(QStringLiteral("group.dev.tolmerin.share"));
        FreedesktopNotificationPresenter presenter(QDBusConnection("client"));
        // Declared after the store, the presenter and the clock it is handed, so it is destroyed
        // before them.
        UserNotificationCenter center(store, &presenter, &clock);
        // add() refuses requests as long as permission is missing.
        center.setAuthorized(true);
        UserNotificationContent content;
        content.title = QStringLiteral("Borscht");
        content.userInfo = {{QStringLiteral("recipeID"), QStringLiteral("E621E1F8-C36C-495A-93FC-0C247A3E6E5F")},
                            {QStringLiteral("recipeStep"), QStringLiteral("3")}};
        QVERIFY(center.add({QStringLiteral("TIMER-3"), content, clock.now().addSecs(60)}));
        clock.advance(60);
        QTRY_COMPARE(server.shown.size(), 1);
        QCOMPARE(server.shown.first().summary, QStringLiteral("Borscht"));

        QSignalSpy tapped(&center, &UserNotificationCenter::didReceive);
        // As with the presenter alone, the click can be matched to TIMER-3 only after the id has
        // come back from the service.
        roundTrip();
        QVERIFY(server.invokeAction(41u, QStringLiteral("default")));
        QTRY_COMPARE(tapped.count(), 1);
        const auto response = tapped.first().first().value<UserNotificationResponse>();
        QCOMPARE(response.notification.request.content.userInfo.value("recipeStep").toString(), QStringLiteral("3"));
    }
};

QTEST_GUILESS_MAIN(tst_FreedesktopNotificationPresenter)
#include "tst_FreedesktopNotificationPresenter.moc"
