/*
 * Keeps a list of timers in step with the store and the notification center. Timers enter through
 * load or add, which bind and adopt them; the connections made in adopt then turn state and end
 * date changes into a save of the whole list, and countdown starts and stops into notification
 * requests and withdrawals. remove cuts those connections before it stops the timer. The store,
 * clock, ticker and notification center are borrowed, not owned.
 */
#include "TimerService.h"

#include "Timers/Clock.h"
#include "Timers/CookingIntervalFinder.h"
#include "Timers/Ticker.h"

#include "Coding/UuidText.h"
#include "Localization/L10n.h"
#include "Logging/ProgramLoggers.h"
#include "Model/Deeplink.h"
#include "Notifications/UserNotificationCenter.h"
#include "Settings/KeyValueStore.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
const char *category = "Timers";
}

TimerService::TimerService(KeyValueStore &store, UserNotificationCenter *notifications, const Clock *clock,
                           Ticker *ticker, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_notifications(notifications)
    , m_clock(clock)
    , m_ticker(ticker)
{
    // Nobody can be connected to the service yet, so load emits no cookingTimersChanged.
    load();
}

// ~QObject deletes the timers after this class's members are gone, so their signals must no longer
// lead to save.
TimerService::~TimerService()
{
    // The timers go with the service; their end stays in the store and the notifications.
    for (CookingTimer *timer : std::as_const(m_timers))
        timer->disconnect(this);
}

CookingTimer *TimerService::add(std::unique_ptr<CookingTimer> timer)
{
    if (!timer)
        return nullptr;
    // On this return and the one below, the unique_ptr destroys the timer passed in, so callers
    // must go on with the returned pointer.
    if (CookingTimer *same = listed(timer->id()))
        return same;
    for (CookingTimer *other : std::as_const(m_timers)) {
        if (other->state() != CookingTimer::State::finished && other->recipeID() == timer->recipeID()
            && other->step() == timer->step() && other->cookingInterval() == timer->cookingInterval())
            return other;
    }
    CookingTimer *added = timer.release();
    // bind comes before adopt so that the end date it sets causes no save; adopt comes before
    // start so that countdownStarted schedules the notification.
    added->bind(m_clock, m_ticker);
    adopt(added);
    if (added->state() != CookingTimer::State::scheduled)
        added->start();
    // Saves set off by start ran without this timer in the list; the explicit save below is the
    // one that stores it.
    m_timers.append(added);
    save();
    emit cookingTimersChanged();
    return added;
}

void TimerService::start(CookingTimer *timer)
{
    // The pointer is compared as well as the id, so another object that merely carries a listed id
    // is ignored.
    if (timer && listed(timer->id()) == timer)
        timer->start();
}

void TimerService::pause(CookingTimer *timer)
{
    if (timer && listed(timer->id()) == timer)
        timer->pause();
}

void TimerService::restart(CookingTimer *timer)
{
    if (timer && listed(timer->id()) == timer)
        timer->restart();
}

void TimerService::remove(CookingTimer *timer)
{
    // Here the id alone decides, so the code below works on found, which may be a different object
    // from timer.
    CookingTimer *found = timer ? listed(timer->id()) : nullptr;
    if (!found)
        return;
    m_timers.removeOne(found);
    // Disconnecting first keeps pause from triggering a save and a withdrawal of its own. pause is
    // still needed to silence the alarm and ticker until the object is deleted.
    found->disconnect(this);
    found->pause();
    const QStringList identifiers{UuidText::toText(found->id())};
    m_notifications->removePendingNotificationRequests(identifiers);
    m_notifications->removeDeliveredNotifications(identifiers);
    found->deleteLater(); // views may still hold it in this turn of the event loop
    save();
    emit cookingTimersChanged();
}

QList<CookingInterval> TimerService::cookingIntervals(const QString &text, const QUuid &recipeID, int step)
{
    const QString key = UuidText::toText(recipeID) + u'_' + QString::number(step) + u'_'
        + QString::number(qHash(text));
    // The text is kept beside its spans: two texts with one hash must not share them.
    if (const CachedIntervals *cached = m_intervalCache.object(key); cached && cached->text == text)
        return cached->intervals;
    const QList<CookingInterval> intervals = CookingIntervalFinder::find(text);
    // The cache owns the entry. Each costs 1, so up to 2000 stay and the least recently used go
    // first; a text with the same key replaces the earlier one.
    m_intervalCache.insert(key, new CachedIntervals{text, intervals});
    return intervals;
}

CookingTimer *TimerService::timer(const QUuid &recipeID, int step, const CookingInterval &interval) const
{
    for (CookingTimer *timer : m_timers) {
        if (timer->recipeID() == recipeID && timer->step() == step && timer->cookingInterval() == interval)
            return timer;
    }
    return nullptr;
}

void TimerService::adopt(CookingTimer *timer)
{
    // Takes over the ownership that add and load released from their unique_ptr.
    timer->setParent(this);
    connect(timer, &CookingTimer::countdownStarted, this, [this, timer] { scheduleNotification(timer); });
    connect(timer, &CookingTimer::countdownStopped, this, [this, timer] { cancelNotification(timer); });
    connect(timer, &CookingTimer::stateChanged, this, &TimerService::save);
    connect(timer, &CookingTimer::endDateChanged, this, &TimerService::save);
}

void TimerService::scheduleNotification(CookingTimer *timer)
{
    UserNotificationContent content;
    content.title = timer->recipeName();
    content.subtitle = timer->cookingInterval().name;
    content.body = L10n::Localizable::Misc::done();
    content.userInfo = {
        {Deeplink::recipeID, UuidText::toText(timer->recipeID())},
        {timerIDKey, UuidText::toText(timer->id())},
        {Deeplink::recipeStep, QString::number(timer->step())},
    };
    QString error;
    // The timer's id is the identifier, which is how cancelNotification and remove find the
    // request again. A failure is only logged and the countdown goes on.
    if (!m_notifications->add({UuidText::toText(timer->id()), content, timer->endDate()}, &error))
        ProgramLoggers::kit().error("Failed to schedule the notification of timer "
                                        + UuidText::toText(timer->id()).toStdString() + ": " + error.toStdString(),
                                    category);
}

void TimerService::cancelNotification(CookingTimer *timer)
{
    m_notifications->removePendingNotificationRequests({UuidText::toText(timer->id())});
}

CookingTimer *TimerService::listed(const QUuid &id) const
{
    for (CookingTimer *timer : m_timers) {
        if (timer->id() == id)
            return timer;
    }
    return nullptr;
}

void TimerService::load()
{
    // A missing value or unreadable JSON gives an empty array, and so an empty list.
    const QJsonArray stored = QJsonDocument::fromJson(m_store.data(storageKey).value_or(QByteArray())).array();
    for (const QJsonValue &value : stored) {
        std::unique_ptr<CookingTimer> timer = CookingTimer::fromJson(value.toObject());
        // Of two stored timers with one id, the first is kept.
        if (!timer || listed(timer->id())) {
            ProgramLoggers::kit().error("Skipped a stored timer that could not be read", category);
            continue;
        }
        CookingTimer *restored = timer.release();
        restored->bind(m_clock, m_ticker);
        adopt(restored);
        m_timers.append(restored);
        // Comes last because it may finish the timer or emit countdownStarted: the save needs it
        // in the list, and the notification needs the connections from adopt.
        restored->resume();
    }
    // Saves during the loop held only the timers listed so far; this one writes the full list,
    // without the skipped entries.
    save();
}

void TimerService::save()
{
    QJsonArray timers;
    for (const CookingTimer *timer : std::as_const(m_timers))
        timers.append(timer->toJson());
    m_store.setValue(storageKey, QJsonDocument(timers).toJson(QJsonDocument::Compact));
}
