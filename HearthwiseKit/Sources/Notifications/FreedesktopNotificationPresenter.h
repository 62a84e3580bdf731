#pragma once

#include "Notifications/UserNotificationPresenter.h"

#include <QDBusConnection>
#include <QHash>
#include <QSet>

#include <optional>

// Shows notifications through the desktop's notification service
// (org.freedesktop.Notifications on the session bus). A click on a notification is the
// service's "default" action.
class FreedesktopNotificationPresenter : public UserNotificationPresenter
{
    Q_OBJECT

public:
    explicit FreedesktopNotificationPresenter(const QDBusConnection &bus = QDBusConnection::sessionBus(),
                                              QObject *parent = nullptr);

    bool isAvailable() const override;
    void present(const UserNotification &notification, bool withSound) override;
    void dismiss(const QString &identifier) override;

private slots:
    void onActionInvoked(uint serverID, const QString &actionKey);
    void onNotificationClosed(uint serverID, uint reason);

private:
    void remember(const QString &identifier, uint serverID);

    QDBusConnection m_bus;
    std::optional<bool> m_bodyMarkup;
    QHash<uint, QString> m_identifiers; // the service's ids to ours
    QHash<QString, uint> m_serverIDs;
    QSet<QString> m_dismissWhenShown; // dismissed before the service answered
};
