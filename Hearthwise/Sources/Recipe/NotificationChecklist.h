#pragma once

#include "Dependencies/Injected.h"
#include "Notifications/UserNotificationSettings.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class UserNotificationCenter;

// The four notification settings a cooking timer needs, read again whenever the app
// becomes active and whenever they change. Once all four are right the sheet that
// shows them closes itself (dismissRequested). The rows start as right until the
// first read.
//
// There is no system settings page here: the app keeps the settings itself, so the
// sheet's settings button opens the app's own switches (the set* calls below).
class NotificationChecklist : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isNotificationsOn READ isNotificationsOn NOTIFY changed)
    Q_PROPERTY(bool isInTimeDeliveryOn READ isInTimeDeliveryOn NOTIFY changed)
    Q_PROPERTY(bool isAlertOn READ isAlertOn NOTIFY changed)
    Q_PROPERTY(bool isSoundOn READ isSoundOn NOTIFY changed)

public:
    explicit NotificationChecklist(QObject *parent = nullptr);

    struct Rows
    {
        bool isNotificationsOn = true;
        bool isInTimeDeliveryOn = true;
        bool isAlertOn = true;
        bool isSoundOn = true;
        bool allOn() const { return isNotificationsOn && isInTimeDeliveryOn && isAlertOn && isSoundOn; }
        bool operator==(const Rows &) const = default;
    };
    static Rows rowsFor(const UserNotificationSettings &settings);

    bool isNotificationsOn() const { return m_rows.isNotificationsOn; }
    bool isInTimeDeliveryOn() const { return m_rows.isInTimeDeliveryOn; }
    bool isAlertOn() const { return m_rows.isAlertOn; }
    bool isSoundOn() const { return m_rows.isSoundOn; }

    Q_INVOKABLE void read();
    Q_INVOKABLE void setNotificationsAllowed(bool on);
    Q_INVOKABLE void setInTimeDelivery(bool on);
    Q_INVOKABLE void setAlerts(bool on);
    Q_INVOKABLE void setSounds(bool on);

signals:
    void changed();
    void dismissRequested();

private:
    Injected<UserNotificationCenter> m_center;
    Rows m_rows;
};
