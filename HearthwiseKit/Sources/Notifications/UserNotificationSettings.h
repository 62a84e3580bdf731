#pragma once

#include <QObject>

// Whether the user lets the app notify, and how. The app keeps these itself (there is
// no system settings page for them) and shows its own permission dialog.
class UserNotificationSettings
{
    Q_GADGET
    Q_PROPERTY(AuthorizationStatus authorizationStatus MEMBER authorizationStatus)
    Q_PROPERTY(Setting alertSetting MEMBER alertSetting)
    Q_PROPERTY(Setting soundSetting MEMBER soundSetting)
    Q_PROPERTY(Setting scheduledDeliverySetting MEMBER scheduledDeliverySetting)

public:
    enum class AuthorizationStatus { notDetermined, denied, authorized };
    Q_ENUM(AuthorizationStatus)
    enum class Setting { notSupported, disabled, enabled };
    Q_ENUM(Setting)

    AuthorizationStatus authorizationStatus = AuthorizationStatus::notDetermined;
    Setting alertSetting = Setting::enabled;
    Setting soundSetting = Setting::enabled;
    // Delivery in a scheduled summary instead of at once.
    Setting scheduledDeliverySetting = Setting::disabled;

    // Timer alerts reach the cook at once, with a banner and a sound.
    bool allowsTimerAlerts() const
    {
        return authorizationStatus == AuthorizationStatus::authorized && alertSetting == Setting::enabled
            && soundSetting == Setting::enabled && scheduledDeliverySetting != Setting::enabled;
    }

    friend bool operator==(const UserNotificationSettings &, const UserNotificationSettings &) = default;
};
