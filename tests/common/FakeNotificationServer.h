#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// Plays the desktop's notification service (org.freedesktop.Notifications) on a bus:
// records what it is asked to show and close, and sends the service's signals as the
// desktop does when the user clicks or closes a notification.
class FakeNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    static inline const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString objectPath = QStringLiteral("/org/freedesktop/Notifications");

    struct Shown
    {
        uint id = 0;
        QString appName;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };

    using QObject::QObject;

    QList<Shown> shown;
    QList<uint> closed;
    QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body"), QStringLiteral("body-markup")};

    // Puts this server on the service's path of `bus`, in place of any earlier one;
    // with `claimName` it also takes the service's name there.
    [[nodiscard]] bool serveOn(QDBusConnection bus, bool claimName);

    // The desktop's signals: the user clicked an action of a notification shown, or it closed.
    [[nodiscard]] bool invokeAction(uint id, const QString &actionKey);
    [[nodiscard]] bool close(uint id, uint reason);

public slots:
    QStringList GetCapabilities();
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion);
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout);
    void CloseNotification(uint id);

private:
    [[nodiscard]] bool emitSignal(const QString &name, const QList<QVariant> &arguments);

    QDBusConnection m_bus{QString()};
};
