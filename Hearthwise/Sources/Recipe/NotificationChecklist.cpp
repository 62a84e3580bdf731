/*
 * Mirrors the notification centre's settings as four on/off rows. The setters write to the centre
 * and leave m_rows alone; the rows follow when read() runs, on the centre's settingsChanged or
 * when the application becomes active.
 */
#include "Recipe/NotificationChecklist.h"

#include "Notifications/UserNotificationCenter.h"

#include <QGuiApplication>

namespace {
UserNotificationSettings::Setting setting(bool on)
{
    return on ? UserNotificationSettings::Setting::enabled : UserNotificationSettings::Setting::disabled;
}
} // namespace

NotificationChecklist::NotificationChecklist(QObject *parent)
    : QObject(parent)
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            read();
    });
    connect(m_center.get().get(), &UserNotificationCenter::settingsChanged, this, &NotificationChecklist::read);
}

NotificationChecklist::Rows NotificationChecklist::rowsFor(const UserNotificationSettings &settings)
{
    using Setting = UserNotificationSettings::Setting;
    Rows rows;
    // Any status other than authorized counts as off.
    rows.isNotificationsOn = settings.authorizationStatus == UserNotificationSettings::AuthorizationStatus::authorized;
    rows.isAlertOn = settings.alertSetting == Setting::enabled;
    rows.isSoundOn = settings.soundSetting == Setting::enabled;
    // This row is inverted: scheduled delivery holds notifications back, so in-time delivery is on
    // only when that setting is disabled.
    rows.isInTimeDeliveryOn = settings.scheduledDeliverySetting == Setting::disabled;
    return rows;
}

void NotificationChecklist::read()
{
    const Rows rows = rowsFor(m_center->notificationSettings());
    if (rows != m_rows) {
        m_rows = rows;
        emit changed();
    }
    // Checked even when no row changed: the rows start as all on, so a first read that finds
    // everything right emits no changed() but must still request the dismissal.
    if (m_rows.allOn())
        emit dismissRequested();
}

void NotificationChecklist::setNotificationsAllowed(bool on)
{
    m_center->setAuthorized(on);
}

void NotificationChecklist::setInTimeDelivery(bool on)
{
    // Negated to match rowsFor(): turning in-time delivery on stores disabled, which reads back as
    // on.
    m_center->setScheduledDeliverySetting(setting(!on));
}

void NotificationChecklist::setAlerts(bool on)
{
    m_center->setAlertSetting(setting(on));
}

void NotificationChecklist::setSounds(bool on)
{
    m_center->setSoundSetting(setting(on));
}
