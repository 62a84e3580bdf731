#include "Notifications/FreedesktopNotificationPresenter.h"
#include "Notifications/UserNotificationCenter.h"
#include "Settings/UserDefaults.h"
#include "Timers/ManualClock.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimeZone>

// Plays the desktop's notification service on a private bus: records what it is asked
// to show and can send the service's signals.
class NotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Shown
    {
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };

    QList<Shown> shown;
    QList<uint> closed;
    QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body"), QStringLiteral("body-markup")};

public slots:
    QStringList GetCapabilities() { return capabilities; }

    uint Notify(const QString &, uint, const QString &, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &hints, int)
    {
        shown.append({summary, body, actions, hints});
        return uint(shown.size() + 40);
    }

    void CloseNotification(uint id) { closed.append(id); }
};

class tst_FreedesktopNotificationPresenter : public QObject
{
    Q_OBJECT

    QProcess daemon;
    QString address;

    void sendSignal(const QString &name, const QList<QVariant> &arguments)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                         QStringLiteral("org.freedesktop.Notifications"), name);
        signal.setArguments(arguments);
        QVERIFY(QDBusConnection("server").send(signal));
    }

    // Waits for an answer from the service: the service answers in order, so every
    // answer it sent before (an id, its capabilities) has been handled by then.
    void roundTrip()
    {
        QDBusPendingCallWatcher watcher(QDBusConnection("client").asyncCall(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("GetCapabilities"))));
        QSignalSpy answered(&watcher, &QDBusPendingCallWatcher::finished);
        QVERIFY(answered.wait(5000));
    }

    // Puts `server` on the service's path, in place of any earlier one.
    void serveOnServerBus(NotificationServer *server)
    {
        QDBusConnection bus("server");
        bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), server,
                                   QDBusConnection::ExportAllSlots));
    }

private slots:
    void initTestCase()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (program.isEmpty())
            QSKIP("dbus-daemon is not installed, so no private session bus can be started");
        daemon.start(program, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                               QStringLiteral("--print-address=1")});
        QVERIFY(daemon.waitForStarted());
        QTRY_VERIFY(daemon.canReadLine());
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        QVERIFY(!address.isEmpty());
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus("server");
        QDBusConnection::disconnectFromBus("client");
        daemon.terminate();
        daemon.waitForFinished();
    }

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
        NotificationServer server;
        serveOnServerBus(&server);
        QVERIFY(serverBus.registerService(QStringLiteral("org.freedesktop.Notifications")));

        QDBusConnection bus = QDBusConnection::connectToBus(address, "client");
        FreedesktopNotificationPresenter presenter(bus);
        QVERIFY(presenter.isAvailable());

        UserNotification notification;
        notification.request.identifier = QStringLiteral("TIMER-1");
        notification.request.content.title = QStringLiteral("Fish & <chips>");
        notification.request.content.subtitle = QStringLiteral("25-30 minutes");
        notification.request.content.body = QStringLiteral("Done");
        presenter.present(notification, true);
        QTRY_COMPARE(server.shown.size(), 1);
        const NotificationServer::Shown &shown = server.shown.first();
        QCOMPARE(shown.summary, QStringLiteral("Fish & <chips>"));
        QCOMPARE(shown.body, QStringLiteral("25-30 minutes\nDone"));
        QCOMPARE(shown.actions.value(0), QStringLiteral("default"));
        QCOMPARE(shown.hints.value("sound-name").toString(), QStringLiteral("alarm-clock-elapsed"));

        // A tap on our notification comes back with our identifier; others are ignored.
        QSignalSpy activated(&presenter, &UserNotificationPresenter::activated);
        roundTrip();
        sendSignal(QStringLiteral("ActionInvoked"), {uint(99), QStringLiteral("default")});
        sendSignal(QStringLiteral("ActionInvoked"), {uint(41), QStringLiteral("default")});
        QTRY_COMPARE(activated.count(), 1);
        QCOMPARE(activated.first().first().toString(), QStringLiteral("TIMER-1"));

        presenter.dismiss(QStringLiteral("TIMER-1"));
        QTRY_COMPARE(server.closed, QList<uint>{41});

        QSignalSpy dismissed(&presenter, &UserNotificationPresenter::dismissed);
        sendSignal(QStringLiteral("NotificationClosed"), {uint(41), uint(3)});
        QTRY_COMPARE(dismissed.count(), 1);
    }

    // Services that read markup in the body get it escaped; the others get it as it is.
    void bodyMarkup_data()
    {
        QTest::addColumn<bool>("readsMarkup");
        QTest::addColumn<QString>("body");
        QTest::newRow("markup service") << true << QStringLiteral("&lt;b&gt;Salt &amp; pepper&lt;/b&gt;");
        QTest::newRow("plain service") << false << QStringLiteral("<b>Salt & pepper</b>");
    }

    void bodyMarkup()
    {
        QFETCH(bool, readsMarkup);
        QFETCH(QString, body);
        NotificationServer server;
        if (!readsMarkup)
            server.capabilities.removeAll(QStringLiteral("body-markup"));
        serveOnServerBus(&server);
        FreedesktopNotificationPresenter presenter(QDBusConnection("client"));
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
        NotificationServer server;
        serveOnServerBus(&server);
        ManualClock clock(QDateTime(QDate(2026, 12, 26), QTime(18, 0), QTimeZone::utc()));
        UserDefaults store(QStringLiteral("group.dev.tolmerin.share"));
        FreedesktopNotificationPresenter presenter(QDBusConnection("client"));
        UserNotificationCenter center(store, &presenter, &clock);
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
        roundTrip();
        sendSignal(QStringLiteral("ActionInvoked"), {uint(41), QStringLiteral("default")});
        QTRY_COMPARE(tapped.count(), 1);
        const auto response = tapped.first().first().value<UserNotificationResponse>();
        QCOMPARE(response.notification.request.content.userInfo.value("recipeStep").toString(), QStringLiteral("3"));
    }
};

QTEST_GUILESS_MAIN(tst_FreedesktopNotificationPresenter)
#include "tst_FreedesktopNotificationPresenter.moc"
