/*
 * Runs one countdown whose truth, while scheduled, is the end date rather than a decreasing
 * counter. start, restart and a resume that is not yet due go through beginCountdown, which sets
 * the end date, announces it and arms the alarm; pause and finish leave that state and fix the
 * seconds left in m_remaining. bind has to come first, as it supplies the clock, ticker and alarm.
 * Ticker beats refresh listeners, and the alarm ends the countdown even when nobody listens.
 */
#include "CookingTimer.h"

#include "Clock.h"
#include "ClockAlarm.h"
#include "Ticker.h"

#include "Coding/ReferenceDate.h"
#include "Coding/UuidText.h"

#include <QMetaEnum>
#include <QMetaMethod>
#include <QtNumeric>

#include <algorithm>

namespace {

// The stored state is the enumerator's own name, such as "paused", so renaming an enumerator makes
// timers already saved unreadable.
QString stateName(CookingTimer::State state)
{
    return QString::fromLatin1(QMetaEnum::fromType<CookingTimer::State>().valueToKey(int(state)));
}

[[nodiscard]] std::optional<CookingTimer::State> stateFromName(const QString &name)
{
    bool ok = false;
    const int value = QMetaEnum::fromType<CookingTimer::State>().keyToValue(name.toLatin1(), &ok);
    // keyToValue answers -1 for an unknown name, which must not be cast to a State.
    if (!ok)
        return std::nullopt;
    return CookingTimer::State(value);
}

} // namespace

CookingTimer::CookingTimer(const QUuid &recipeID, const QString &recipeName, int step,
                           const CookingInterval &cookingInterval, double timeInterval, QObject *parent)
    : CookingTimer(QUuid::createUuid(), recipeID, recipeName, step, cookingInterval, timeInterval, parent)
{
}

// fromJson comes here to keep a stored id. A negative interval becomes 0, and the end date starts
// as the system time because no clock is bound yet.
CookingTimer::CookingTimer(const QUuid &id, const QUuid &recipeID, const QString &recipeName, int step,
                           const CookingInterval &cookingInterval, double timeInterval, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_recipeID(recipeID)
    , m_recipeName(recipeName)
    , m_step(step)
    , m_cookingInterval(cookingInterval)
    , m_remaining(std::max(0.0, timeInterval))
    , m_endDate(QDateTime::currentDateTimeUtc())
{
}

CookingTimer::~CookingTimer()
{
    // Drops the callback that captures this while the members it reads still exist; the ticker's
    // own hook on destroyed fires only later, from ~QObject.
    if (m_ticker)
        m_ticker->detach(this);
}

double CookingTimer::timeInterval() const
{
    // An end date 1500 ms ahead reads as 1.5. One that has passed before finish ran would be
    // negative and is clamped to 0.
    if (m_state == State::scheduled)
        return std::max(0.0, now().msecsTo(m_endDate) / 1000.0);
    return m_remaining;
}

void CookingTimer::bind(const Clock *clock, Ticker *ticker)
{
    Q_ASSERT(!m_clock);
    m_clock = clock;
    m_ticker = ticker;
    m_alarm = new ClockAlarm(clock, this);
    connect(m_alarm, &ClockAlarm::rang, this, &CookingTimer::finish);
    // A restored timer keeps its stored end date, because resume decides by it.
    if (!m_restored)
        setEndDate(clock->now());
}

void CookingTimer::start()
{
    Q_ASSERT(m_clock);
    if (!m_clock || m_state == State::scheduled)
        return;
    // With 90.25 seconds left the end date lies 90250 ms ahead. After finish m_remaining is 0, so
    // only restart gives the full length again.
    beginCountdown(now().addMSecs(qint64(m_remaining * 1000)));
}

void CookingTimer::pause()
{
    if (m_state != State::scheduled)
        return;
    // Must be read before the state changes: once paused, timeInterval returns m_remaining itself,
    // which still holds the value from before the countdown.
    m_remaining = timeInterval();
    stopCountdown();
    setState(State::paused);
    emit timeIntervalChanged();
    emit countdownStopped();
}

void CookingTimer::restart()
{
    if (!m_clock)
        return;
    // A restart while counting down starts over from the full length too; keeping the
    // old end date would make the button do nothing.
    if (m_state == State::scheduled)
        stopCountdown();
    m_remaining = m_cookingInterval.timeInterval;
    beginCountdown(now().addMSecs(qint64(m_remaining * 1000)));
}

void CookingTimer::resume()
{
    if (!m_clock || m_state != State::scheduled)
        return;
    // finish leaves the end date alone, so a late finish still records the true end. Otherwise
    // date and state stay equal and silent, and beginCountdown serves to arm the alarm and emit
    // countdownStarted.
    if (m_endDate <= now())
        finish();
    else
        beginCountdown(m_endDate);
}

void CookingTimer::beginCountdown(const QDateTime &endDate)
{
    // The end date goes first because timeInterval depends on it as soon as the state is
    // scheduled; listeners of stateChanged would otherwise see the old date.
    setEndDate(endDate);
    setState(State::scheduled);
    emit timeIntervalChanged();
    followTicker();
    emit countdownStarted();
    // A listener to the signals above may already have paused or finished the timer, and the alarm
    // must not be armed then.
    if (m_state == State::scheduled)
        m_alarm->set(endDate);
}

void CookingTimer::stopCountdown()
{
    // Silences both sources of finish but leaves the state to the caller.
    m_alarm->cancel();
    if (m_ticker)
        m_ticker->detach(this);
}

void CookingTimer::finish()
{
    // The alarm and a ticker beat can both report the same end; the later one returns here, so the
    // signals go out once.
    if (m_state != State::scheduled)
        return;
    m_alarm->cancel();
    m_remaining = 0;
    // Set directly instead of through setState, so the ticker is released before any listener
    // hears of it. countdownStopped is not emitted, which leaves the due notification in place.
    m_state = State::finished;
    followTicker();
    emit stateChanged();
    emit timeIntervalChanged();
    emit endDateChanged(); // the end date stays the moment the countdown reached zero
}

void CookingTimer::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

void CookingTimer::setEndDate(const QDateTime &endDate)
{
    if (m_endDate == endDate)
        return;
    m_endDate = endDate;
    emit endDateChanged();
}

// Follows the ticker only while counting down and while someone listens to the
// remaining time, so idle timers leave the ticker asleep. A listener leaving is noticed
// on the next beat: asking about connections while one is being removed would deadlock.
void CookingTimer::followTicker()
{
    if (!m_ticker)
        return;
    static const QMetaMethod changed = QMetaMethod::fromSignal(&CookingTimer::timeIntervalChanged);
    if (m_state == State::scheduled && isSignalConnected(changed)) {
        // Attaching again only replaces the callback, so repeated calls do no harm.
        m_ticker->attach(this, [this](const QDateTime &now) {
            // This now is the beat's time and hides the member function. A beat at or past the end
            // finishes the timer without waiting for the alarm.
            if (now >= m_endDate)
                finish();
            else if (isSignalConnected(changed))
                emit timeIntervalChanged();
            else
                followTicker(); // the last listener was destroyed without disconnecting
        });
    } else {
        m_ticker->detach(this);
    }
}

void CookingTimer::connectNotify(const QMetaMethod &signal)
{
    // A listener that connects during a countdown wakes the ticker here; one that connected
    // earlier is picked up by beginCountdown.
    if (signal == QMetaMethod::fromSignal(&CookingTimer::timeIntervalChanged))
        followTicker();
}

QDateTime CookingTimer::now() const
{
    return m_clock ? m_clock->now() : QDateTime::currentDateTimeUtc();
}

QJsonObject CookingTimer::toJson() const
{
    // For a scheduled timer timeInterval is the time left at this save, but after loading its end
    // date decides; for a paused one this value is what counts.
    return {
        {QStringLiteral("id"), UuidText::toText(m_id)},
        {QStringLiteral("recipeID"), UuidText::toText(m_recipeID)},
        {QStringLiteral("recipeName"), m_recipeName},
        {QStringLiteral("step"), m_step},
        {QStringLiteral("cookingInterval"), m_cookingInterval.toJson()},
        {QStringLiteral("timeInterval"), timeInterval()},
        {QStringLiteral("endDate"), ReferenceDate::toSeconds(m_endDate)},
        {QStringLiteral("state"), stateName(m_state)},
    };
}

std::unique_ptr<CookingTimer> CookingTimer::fromJson(const QJsonObject &object)
{
    const auto id = UuidText::fromText(object.value(QStringLiteral("id")).toString());
    const auto recipeID = UuidText::fromText(object.value(QStringLiteral("recipeID")).toString());
    const QJsonValue recipeName = object.value(QStringLiteral("recipeName"));
    const QJsonValue step = object.value(QStringLiteral("step"));
    const auto interval = CookingInterval::fromJson(object.value(QStringLiteral("cookingInterval")).toObject());
    const QJsonValue remaining = object.value(QStringLiteral("timeInterval"));
    // A missing or non-numeric date is passed on as NaN, because the usual default of 0 is itself
    // a valid number of seconds.
    const auto endDate = ReferenceDate::fromSeconds(object.value(QStringLiteral("endDate")).toDouble(qQNaN()));
    const auto state = stateFromName(object.value(QStringLiteral("state")).toString());
    if (!id || !recipeID || !recipeName.isString() || !step.isDouble() || !interval
        || !remaining.isDouble() || !endDate || !state)
        return nullptr;
    // std::make_unique cannot reach the private constructor.
    std::unique_ptr<CookingTimer> timer(new CookingTimer(*id, *recipeID, recipeName.toString(), step.toInt(),
                                                         *interval, remaining.toDouble(), nullptr));
    timer->m_restored = true;
    // Assigning the fields emits nothing and arms nothing: a scheduled timer counts again only
    // after bind and then resume.
    timer->m_state = *state;
    timer->m_endDate = *endDate;
    return timer;
}
