#pragma once

#include "Notifications/UserNotification.h"
#include "Notifications/UserNotificationRequest.h"
#include "Notifications/UserNotificationResponse.h"
#include "Notifications/UserNotificationSettings.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class Clock;
class ClockAlarm;
class KeyValueStore;
class UserNotificationPresenter;

// The app's local notifications: the user's permission and settings, the requests
// waiting for their moment, and the notifications delivered. Settings and requests are
// kept in the app group's defaults, so requests survive a restart; one whose moment
// passed while no program ran is delivered when the centre starts.
//
// Delivered notifications are shown through the presenter; a tap on one comes back as
// `didReceive` with its user info. Asking for permission shows the app's own dialog:
// the app answers `authorizationRequested` with `answerAuthorizationRequest`.
class UserNotificationCenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(UserNotificationSettings settings READ notificationSettings NOTIFY settingsChanged)

public:
    using AuthorizationCompletion = std::function<void(bool granted, const QString &error)>;

    UserNotificationCenter(KeyValueStore &store, UserNotificationPresenter *presenter, const Clock *clock,
                           QObject *parent = nullptr);
    ~UserNotificationCenter() override;

    UserNotificationSettings notificationSettings() const { return m_settings; }
    Q_INVOKABLE void setAlertSetting(UserNotificationSettings::Setting setting);
    Q_INVOKABLE void setSoundSetting(UserNotificationSettings::Setting setting);
    Q_INVOKABLE void setScheduledDeliverySetting(UserNotificationSettings::Setting setting);
    // From the app's own settings page: the user allows or forbids notifications.
    Q_INVOKABLE void setAuthorized(bool authorized);

    // Asks the user once; later calls answer with the decision already made. Without
    // anyone to show the dialog the request fails with an error.
    void requestAuthorization(AuthorizationCompletion completion);
    Q_INVOKABLE void answerAuthorizationRequest(bool granted);

    // Refused (with an error) unless the user authorised notifications.
    bool add(const UserNotificationRequest &request, QString *error = nullptr);
    QList<UserNotificationRequest> pendingNotificationRequests() const { return m_pending; }
    QList<UserNotification> deliveredNotifications() const { return m_delivered; }
    void removePendingNotificationRequests(const QStringList &identifiers);
    void removeDeliveredNotifications(const QStringList &identifiers);

signals:
    void settingsChanged();
    void authorizationRequested();
    // A notification is about to be shown.
    void willPresent(const UserNotification &notification);
    // The user tapped a delivered notification.
    void didReceive(const UserNotificationResponse &response);

private:
    void deliverDue();
    void armForNextRequest();
    void onActivated(const QString &identifier);
    void onDismissed(const QString &identifier);
    void setSettings(const UserNotificationSettings &settings);
    void load();
    void saveSettings();
    void saveRequests();

    KeyValueStore &m_store;
    UserNotificationPresenter *m_presenter;
    const Clock *m_clock;
    ClockAlarm *m_alarm;
    UserNotificationSettings m_settings;
    QList<UserNotificationRequest> m_pending; // in order of their moments
    QList<UserNotification> m_delivered;
    QList<AuthorizationCompletion> m_waitingForAnswer;
};
