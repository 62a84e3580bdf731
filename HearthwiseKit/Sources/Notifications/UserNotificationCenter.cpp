/*
 * Keeps pending requests and delivered notifications in memory and mirrors them, with the
 * settings, into a key-value store. add() files a request by trigger date and one alarm is set to
 * the earliest; deliverDue() then moves due requests to the delivered list, shows them if the
 * settings allow and arms the alarm again. The presenter reports taps and dismissals by
 * identifier, which are looked up in the delivered list. Whatever changes m_pending must keep it
 * sorted, save it and arm the alarm anew, because delivery looks only at the first entry.
 */
#include "UserNotificationCenter.h"

#include "Notifications/UserNotificationPresenter.h"
#include "Settings/KeyValueStore.h"
#include "Timers/Clock.h"
#include "Timers/ClockAlarm.h"

#include "Coding/ReferenceDate.h"
#include "Logging/ProgramLoggers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QTimer>
#include <QtNumeric>

#include <algorithm>

namespace {

const char *category = "Notifications";
const QString authorizationStatusKey = QStringLiteral("UserNotificationCenter.authorizationStatus");
const QString alertSettingKey = QStringLiteral("UserNotificationCenter.alertSetting");
const QString soundSettingKey = QStringLiteral("UserNotificationCenter.soundSetting");
const QString scheduledDeliverySettingKey = QStringLiteral("UserNotificationCenter.scheduledDeliverySetting");
const QString pendingRequestsKey = QStringLiteral("UserNotificationCenter.pendingRequests");
const QString deliveredNotificationsKey = QStringLiteral("UserNotificationCenter.deliveredNotifications");

// Settings are stored by enumerator name, so reordering an enum does not change what stored values
// mean, but renaming an enumerator makes its old entries unreadable to readEnum().
template<typename Enum>
QString nameOf(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}

template<typename Enum>
Enum readEnum(const KeyValueStore &store, const QString &key, Enum fallback)
{
    const std::optional<QString> name = store.string(key);
    bool ok = false;
    const int value = name ? QMetaEnum::fromType<Enum>().keyToValue(name->toLatin1(), &ok) : 0;
    // A missing key and a name the enum does not know both end in the fallback.
    return ok ? Enum(value) : fallback;
}

QJsonArray readArray(const KeyValueStore &store, const QString &key)
{
    // A missing entry or malformed JSON yields an empty array, so loading then starts with an
    // empty list.
    return QJsonDocument::fromJson(store.data(key).value_or(QByteArray())).array();
}

void writeArray(KeyValueStore &store, const QString &key, const QJsonArray &array)
{
    store.setValue(key, QJsonDocument(array).toJson(QJsonDocument::Compact));
}

} // namespace

// The store, presenter and clock are borrowed, not owned, and are used for as long as the centre
// lives; the alarm is its child.
UserNotificationCenter::UserNotificationCenter(KeyValueStore &store, UserNotificationPresenter *presenter,
                                               const Clock *clock, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_presenter(presenter)
    , m_clock(clock)
    , m_alarm(new ClockAlarm(clock, this))
{
    connect(m_alarm, &ClockAlarm::rang, this, &UserNotificationCenter::deliverDue);
    connect(presenter, &UserNotificationPresenter::activated, this, &UserNotificationCenter::onActivated);
    connect(presenter, &UserNotificationPresenter::dismissed, this, &UserNotificationCenter::onDismissed);
    // Fills m_settings directly instead of through setSettings(), so loading neither writes back
    // to the store nor emits `settingsChanged`.
    load();
    // Requests that came due while nothing ran are delivered once the program is going,
    // so that whoever listens for them is connected by then.
    QTimer::singleShot(0, this, &UserNotificationCenter::armForNextRequest);
}

UserNotificationCenter::~UserNotificationCenter()
{
    // Callers still waiting for the user's decision get a refusal with an error instead of no
    // answer.
    for (const AuthorizationCompletion &completion : std::exchange(m_waitingForAnswer, {}))
        completion(false, QStringLiteral("The permission request was abandoned."));
}

void UserNotificationCenter::setAlertSetting(UserNotificationSettings::Setting setting)
{
    UserNotificationSettings settings = m_settings;
    settings.alertSetting = setting;
    setSettings(settings);
}

void UserNotificationCenter::setSoundSetting(UserNotificationSettings::Setting setting)
{
    UserNotificationSettings settings = m_settings;
    settings.soundSetting = setting;
    setSettings(settings);
}

void UserNotificationCenter::setScheduledDeliverySetting(UserNotificationSettings::Setting setting)
{
    UserNotificationSettings settings = m_settings;
    settings.scheduledDeliverySetting = setting;
    setSettings(settings);
}

// Withdrawing permission leaves the pending requests in place. They are dropped only if permission
// is still missing when they come due, so allowing notifications again in time keeps them.
void UserNotificationCenter::setAuthorized(bool authorized)
{
    UserNotificationSettings settings = m_settings;
    settings.authorizationStatus = authorized ? UserNotificationSettings::AuthorizationStatus::authorized
                                              : UserNotificationSettings::AuthorizationStatus::denied;
    setSettings(settings);
}

void UserNotificationCenter::requestAuthorization(AuthorizationCompletion completion)
{
    using Status = UserNotificationSettings::AuthorizationStatus;
    // Once decided, the completion runs before this call returns, and a refusal carries no error
    // text.
    if (m_settings.authorizationStatus != Status::notDetermined) {
        completion(m_settings.authorizationStatus == Status::authorized, QString());
        return;
    }
    static const QMetaMethod requested = QMetaMethod::fromSignal(&UserNotificationCenter::authorizationRequested);
    // With no listener nobody could ever answer. The status stays undetermined, so a later call
    // can still ask once a dialog is connected.
    if (!isSignalConnected(requested)) {
        completion(false, QStringLiteral("No permission dialog is available."));
        return;
    }
    m_waitingForAnswer.append(std::move(completion));
    // Only the first waiting caller triggers the dialog; callers who join before the answer share
    // it. Three requests in a row emit the signal once and get three completions.
    if (m_waitingForAnswer.size() == 1)
        emit authorizationRequested();
}

void UserNotificationCenter::answerAuthorizationRequest(bool granted)
{
    // An answer nobody is waiting for, such as a second one from the same dialog, does not change
    // the stored decision.
    if (m_waitingForAnswer.isEmpty())
        return;
    // The decision is stored before the completions run, so a completion may call add() straight
    // away.
    setAuthorized(granted);
    // The list is emptied before the first completion runs, so the loop works on its own copy and
    // no completion is called twice.
    for (const AuthorizationCompletion &completion : std::exchange(m_waitingForAnswer, {}))
        completion(granted, QString());
}

bool UserNotificationCenter::add(const UserNotificationRequest &request, QString *error)
{
    if (m_settings.authorizationStatus != UserNotificationSettings::AuthorizationStatus::authorized) {
        if (error)
            *error = QStringLiteral("Notifications are not allowed.");
        return false;
    }
    if (request.identifier.isEmpty() || !request.triggerDate.isValid()) {
        if (error)
            *error = QStringLiteral("The notification request has no identifier or no valid date.");
        return false;
    }
    // An identifier is pending at most once: adding it again replaces the old request, which also
    // reschedules it.
    m_pending.removeIf([&](const UserNotificationRequest &r) { return r.identifier == request.identifier; });
    // upper_bound places a request after those with the same date, so equal moments are delivered
    // in the order they were added. With 10:00 and 10:05 pending, another 10:00 goes to index 1.
    const auto at = std::upper_bound(m_pending.begin(), m_pending.end(), request,
                                     [](const UserNotificationRequest &a, const UserNotificationRequest &b) {
                                         return a.triggerDate < b.triggerDate;
                                     });
    m_pending.insert(at, request);
    saveRequests();
    armForNextRequest();
    return true;
}

void UserNotificationCenter::removePendingNotificationRequests(const QStringList &identifiers)
{
    // If nothing matched, the store and the alarm are left alone.
    if (m_pending.removeIf([&](const UserNotificationRequest &r) { return identifiers.contains(r.identifier); })
        == 0)
        return;
    saveRequests();
    armForNextRequest();
}

void UserNotificationCenter::removeDeliveredNotifications(const QStringList &identifiers)
{
    for (const QString &identifier : identifiers) {
        // The entry is gone before the presenter reports the dismissal, so onDismissed() then
        // finds nothing and does not save a second time.
        if (m_delivered.removeIf([&](const UserNotification &n) { return n.request.identifier == identifier; }))
            m_presenter->dismiss(identifier);
    }
    saveRequests();
}

void UserNotificationCenter::deliverDue()
{
    // One reading of the clock serves the whole batch, so notifications delivered together carry
    // the same date.
    const QDateTime now = m_clock->now();
    // Takes the first entry anew on each pass instead of iterating, because a `willPresent`
    // listener may add or remove requests meanwhile. With 9:00, 9:30 and 11:00 pending at 10:00,
    // two are taken and the loop stops at 11:00.
    while (!m_pending.isEmpty() && m_pending.first().triggerDate <= now) {
        const UserNotification notification{m_pending.takeFirst(), now};
        const QString &identifier = notification.request.identifier;
        using Setting = UserNotificationSettings::Setting;
        // The request has already left the pending list, so without permission it is lost, not
        // postponed.
        if (m_settings.authorizationStatus != UserNotificationSettings::AuthorizationStatus::authorized) {
            ProgramLoggers::kit().info("Notification " + identifier.toStdString()
                                           + " not delivered: notifications are not allowed",
                                       category);
            continue;
        }
        // A repeated identifier replaces its earlier delivery, so lookups by identifier have one
        // match.
        m_delivered.removeIf([&](const UserNotification &n) { return n.request.identifier == identifier; });
        m_delivered.append(notification);
        // With alerts switched off the notification still counts as delivered and is listed and
        // saved; it is just not shown, and `willPresent` is not emitted.
        if (m_settings.alertSetting != Setting::enabled)
            continue;
        if (!m_presenter->isAvailable()) {
            ProgramLoggers::kit().warning("Notification " + identifier.toStdString()
                                              + " not shown: no notification service answers",
                                          category);
            continue;
        }
        emit willPresent(notification);
        m_presenter->present(notification,
                             notification.request.content.playsSound && m_settings.soundSetting == Setting::enabled);
    }
    // Saved once after the batch, covering requests that were dropped as well as those delivered.
    saveRequests();
    armForNextRequest();
}

void UserNotificationCenter::armForNextRequest()
{
    // Cancelling matters when the last request was removed, as the alarm would otherwise stay set
    // for a moment nobody waits for.
    if (m_pending.isEmpty())
        m_alarm->cancel();
    else
        m_alarm->set(m_pending.first().triggerDate);
}

void UserNotificationCenter::onActivated(const QString &identifier)
{
    const auto notification = std::find_if(m_delivered.cbegin(), m_delivered.cend(), [&](const UserNotification &n) {
        return n.request.identifier == identifier;
    });
    // The notification stays in the delivered list after a tap. A tap on one no longer listed is
    // ignored.
    if (notification != m_delivered.cend())
        emit didReceive(UserNotificationResponse{*notification});
}

void UserNotificationCenter::onDismissed(const QString &identifier)
{
    if (m_delivered.removeIf([&](const UserNotification &n) { return n.request.identifier == identifier; }))
        saveRequests();
}

void UserNotificationCenter::setSettings(const UserNotificationSettings &settings)
{
    // Setting the value already in force neither writes to the store nor emits `settingsChanged`.
    if (settings == m_settings)
        return;
    m_settings = settings;
    saveSettings();
    emit settingsChanged();
}

void UserNotificationCenter::load()
{
    using Setting = UserNotificationSettings::Setting;
    m_settings.authorizationStatus = readEnum(m_store, authorizationStatusKey,
                                              UserNotificationSettings::AuthorizationStatus::notDetermined);
    m_settings.alertSetting = readEnum(m_store, alertSettingKey, Setting::enabled);
    m_settings.soundSetting = readEnum(m_store, soundSettingKey, Setting::enabled);
    m_settings.scheduledDeliverySetting = readEnum(m_store, scheduledDeliverySettingKey, Setting::disabled);

    for (const QJsonValue &value : readArray(m_store, pendingRequestsKey)) {
        // An entry that cannot be read is skipped and the others are kept; the next saveRequests()
        // writes the list without it.
        if (const auto request = UserNotificationRequest::fromJson(value.toObject()))
            m_pending.append(*request);
    }
    // Restores the order that deliverDue() and the alarm rely on, whatever order the store held,
    // and keeps equal dates as they were saved.
    std::stable_sort(m_pending.begin(), m_pending.end(), [](const auto &a, const auto &b) {
        return a.triggerDate < b.triggerDate;
    });
    for (const QJsonValue &value : readArray(m_store, deliveredNotificationsKey)) {
        const QJsonObject object = value.toObject();
        const auto request = UserNotificationRequest::fromJson(object.value(QStringLiteral("request")).toObject());
        const auto date = ReferenceDate::fromSeconds(object.value(QStringLiteral("date")).toDouble(qQNaN()));
        if (request && date)
            m_delivered.append({*request, *date});
    }
}

void UserNotificationCenter::saveSettings()
{
    m_store.setValue(authorizationStatusKey, nameOf(m_settings.authorizationStatus));
    m_store.setValue(alertSettingKey, nameOf(m_settings.alertSetting));
    m_store.setValue(soundSettingKey, nameOf(m_settings.soundSetting));
    m_store.setValue(scheduledDeliverySettingKey, nameOf(m_settings.scheduledDeliverySetting));
}

// Rewrites both lists in full, so a change to either one is saved with the same call.
void UserNotificationCenter::saveRequests()
{
    QJsonArray pending;
    for (const UserNotificationRequest &request : std::as_const(m_pending))
        pending.append(request.toJson());
    writeArray(m_store, pendingRequestsKey, pending);
    QJsonArray delivered;
    for (const UserNotification &notification : std::as_const(m_delivered))
        delivered.append(QJsonObject{{QStringLiteral("request"), notification.request.toJson()},
                                     {QStringLiteral("date"), ReferenceDate::toSeconds(notification.date)}});
    writeArray(m_store, deliveredNotificationsKey, delivered);
}
