#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

// One activity the app offers while a screen shows it: its type, title, where it may
// appear and its user info (what continuing it needs).
struct AppUserActivity
{
    QString activityType;
    QString title;
    bool isEligibleForPrediction = false;
    bool isEligibleForPublicIndexing = false;
    bool isEligibleForSearch = false;
    bool isEligibleForHandoff = false;
    QVariantMap userInfo;

    bool operator==(const AppUserActivity &) const = default;
};

// The current user activity of the app. This desktop has no hand-off or suggestions
// service, so the activity is only kept here, for the app itself (and its tests) to
// read; nothing is sent anywhere. A screen makes its activity current when it shows
// and resigns it when it goes; resigning an activity that is no longer current does
// nothing, so a screen that goes after another appeared cannot clear the newer one.
class UserActivityCenter : public QObject
{
    Q_OBJECT

public:
    static UserActivityCenter &shared();

    const std::optional<AppUserActivity> &current() const { return m_current; }
    void becomeCurrent(const AppUserActivity &activity);
    void resignCurrent(const AppUserActivity &activity);

signals:
    void currentChanged();

private:
    std::optional<AppUserActivity> m_current;
};
