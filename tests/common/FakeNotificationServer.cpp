/*
 * Answers the notification calls that arrive over D-Bus, keeps them in public lists for the test
 * to read, and emits signals back over the same bus. serveOn() has to run first, since the signals
 * go out on the connection it stores.
 */
#include "FakeNotificationServer.h"

#include <QDBusMessage>

namespace {
// The ids the service hands out; far from 0, which means "none" in the protocol.
constexpr uint firstId = 41;
}

bool FakeNotificationServer::serveOn(QDBusConnection bus, bool claimName)
{
    m_bus = bus;
    // registerObject() refuses a path that is already taken, so the earlier object has to go
    // first.
    bus.unregisterObject(objectPath);
    if (!bus.registerObject(objectPath, this, QDBusConnection::ExportAllSlots))
        return false;
    return !claimName || bus.registerService(serviceName);
}

bool FakeNotificationServer::invokeAction(uint id, const QString &actionKey)
{
    return emitSignal(QStringLiteral("ActionInvoked"), {id, actionKey});
}

bool FakeNotificationServer::close(uint id, uint reason)
{
    return emitSignal(QStringLiteral("NotificationClosed"), {id, reason});
}

QStringList FakeNotificationServer::GetCapabilities()
{
    return capabilities;
}

QString FakeNotificationServer::GetServerInformation(QString &vendor, QString &version, QString &specVersion)
{
    vendor = QStringLiteral("Savoro tests");
    version = QStringLiteral("1.0");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("fake-notifications");
}

uint FakeNotificationServer::Notify(const QString &appName, uint, const QString &, const QString &summary,
                                    const QString &body, const QStringList &actions, const QVariantMap &hints, int)
{
    // The first notification gets 41, the second 42. The replaces id is ignored, so a replacement
    // is recorded as a new entry too; emptying shown would start the ids at 41 again.
    const uint id = firstId + uint(shown.size());
    shown.append({id, appName, summary, body, actions, hints});
    return id;
}

void FakeNotificationServer::CloseNotification(uint id)
{
    closed.append(id);
}

bool FakeNotificationServer::emitSignal(const QString &name, const QList<QVariant> &arguments)
{
    QDBusMessage signal = QDBusMessage::createSignal(objectPath, serviceName, name);
    signal.setArguments(arguments);
    // True means the message was queued for sending, not that a client received it.
    return m_bus.isConnected() && m_bus.send(signal);
}
