#include "Notifications/FreedesktopNotificationPresenter.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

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
        QVERIFY(serverBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                         QDBusConnection::ExportAllSlots));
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
        QTest::qWait(50); // let the Notify reply arrive before the tap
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

    // A body with markup characters is escaped for services that read markup.
    void escapesMarkupForMarkupServices()
    {
        QDBusConnection serverBus("server");
        NotificationServer server;
        serverBus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        QVERIFY(serverBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                         QDBusConnection::ExportAllSlots));
        FreedesktopNotificationPresenter presenter(QDBusConnection("client"));
        UserNotification notification;
        notification.request.identifier = QStringLiteral("TIMER-2");
        notification.request.content.body = QStringLiteral("<b>Salt & pepper</b>");
        QTest::qWait(50); // the capabilities answer
        presenter.present(notification, false);
        QTRY_COMPARE(server.shown.size(), 1);
        QCOMPARE(server.shown.first().body, QStringLiteral("&lt;b&gt;Salt &amp; pepper&lt;/b&gt;"));
        QCOMPARE(server.shown.first().hints.value("suppress-sound").toBool(), true);
    }
};

QTEST_GUILESS_MAIN(tst_FreedesktopNotificationPresenter)
#include "tst_FreedesktopNotificationPresenter.moc"
