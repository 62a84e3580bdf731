/*
 * Produces a label's text from the injected clock and chooses what wakes it up: the shared ticker
 * for a countdown, a minute alarm for the other two styles. Each setter that changes something
 * calls follow(), which attaches or detaches the ticker, sets or cancels the alarm, and then
 * refreshes. The text functions are static and take the moment as an argument, so they don't read
 * the clock themselves. While QML is still setting properties, follow() and refresh() return
 * early; componentComplete() then starts both.
 */
#include "Recipe/TimeText.h"

#include "Timers/Clock.h"
#include "Timers/ClockAlarm.h"
#include "Timers/Ticker.h"
#include "Timers/TimerService.h"
#include "Utilities/DateComponents.h"
#include "Localization/L10n.h"
#include "Localization/LocalizedTables.h"

#include <QLocale>

#include <unicode/reldatefmt.h>
#include <unicode/ureldatefmt.h>

#include <cmath>
#include <memory>

namespace {

// The language the app's texts are in, which the user's preferred languages chose; the
// C library's locale may be another one (LANGUAGE=ru with LANG=C).
QLocale textLocale()
{
    // Resolved once per process, so a later change of the preferred languages isn't picked up; an
    // empty list gives English.
    static const QLocale locale(L10n::bundle().preferredLocalizations().value(0, QStringLiteral("en")));
    return locale;
}

} // namespace

TimeText::TimeText(QObject *parent)
    : QObject(parent)
{
}

void TimeText::componentComplete()
{
    m_complete = true;
    follow();
}

TimeText::~TimeText()
{
    // The ticker's callback captures this object, so it must be detached before the object goes.
    if (m_followingTicker)
        m_timers->ticker()->detach(this);
}

// At 18:20 an interval of 2700 seconds gives 19:05, written in the default locale's short format.
QString TimeText::timeText(const QDateTime &now, double interval)
{
    const QDateTime ready = now.addMSecs(qint64(interval * 1000)).toLocalTime();
    return QLocale().toString(ready.time(), QLocale::ShortFormat);
}

QString TimeText::timerText(const QDateTime &now, const QDateTime &date)
{
    // A date already past gives negative seconds, and an invalid one gives 0.
    return timeString(double(now.msecsTo(date)) / 1000.0);
}

QString TimeText::relativeText(const QDateTime &now, const QDateTime &date, const QLocale &locale)
{
    if (!date.isValid())
        return {};
    const double seconds = double(now.msecsTo(date)) / 1000.0;
    struct Step
    {
        double seconds;
        URelativeDateTimeUnit unit;
    };
    // Must run from largest to smallest, as the first step that fits wins. Years and months are
    // fixed lengths of 365 and 30 days, not calendar ones.
    static const Step steps[] = {{365.0 * 86400, UDAT_REL_UNIT_YEAR}, {30.0 * 86400, UDAT_REL_UNIT_MONTH},
                                 {7.0 * 86400, UDAT_REL_UNIT_WEEK},    {86400, UDAT_REL_UNIT_DAY},
                                 {3600, UDAT_REL_UNIT_HOUR},           {60, UDAT_REL_UNIT_MINUTE}};
    double amount = std::trunc(seconds);
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const Step &step : steps) {
        if (std::abs(seconds) >= step.seconds) {
            // Truncates toward zero and keeps the sign that tells past from future: -7500 seconds
            // skips the day step, and -7500 / 3600 = -2.08 becomes -2 hours.
            amount = std::trunc(seconds / step.seconds);
            unit = step.unit;
            break;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray name = locale.name().toLatin1();
    std::unique_ptr<URelativeDateTimeFormatter, decltype(&ureldatefmt_close)> formatter(
        ureldatefmt_open(name.constData(), nullptr, UDAT_STYLE_SHORT, UDISPCTX_CAPITALIZATION_NONE, &status),
        &ureldatefmt_close);
    if (U_FAILURE(status))
        return {};
    UChar buffer[128];
    // The numeric form keeps a count where the other ICU call may choose a word such as
    // "yesterday". A result too long for the buffer sets a failure status and so returns an empty
    // string.
    const int32_t length = ureldatefmt_formatNumeric(formatter.get(), amount, unit, buffer, 128, &status);
    if (U_FAILURE(status))
        return {};
    return QString(reinterpret_cast<const QChar *>(buffer), length);
}

void TimeText::setStyle(Style style)
{
    if (m_style == style)
        return;
    m_style = style;
    emit styleChanged();
    follow();
}

void TimeText::setInterval(double seconds)
{
    if (m_interval == seconds)
        return;
    m_interval = seconds;
    emit intervalChanged();
    follow();
}

void TimeText::setDate(const QDateTime &date)
{
    if (m_date == date)
        return;
    m_date = date;
    emit dateChanged();
    follow();
}

void TimeText::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
    follow();
}

void TimeText::follow()
{
    if (!m_complete)
        return;
    Ticker *ticker = m_timers->ticker();
    const bool wantsTicker = m_active && m_style == Style::Timer;
    // Compared with m_followingTicker so that repeated calls neither attach twice nor detach a
    // label that isn't attached.
    if (wantsTicker && !m_followingTicker)
        ticker->attach(this, [this](const QDateTime &) { refresh(); });
    else if (!wantsTicker && m_followingTicker)
        ticker->detach(this);
    m_followingTicker = wantsTicker;
    if (m_active && m_style != Style::Timer)
        armForNextMinute();
    else if (m_minute)
        m_minute->cancel();
    refresh();
}

void TimeText::armForNextMinute()
{
    const Clock *clock = m_timers->clock();
    // The alarm is made on first use and then reused, so rang is connected just once; each ring
    // arms it for the following minute.
    if (!m_minute) {
        m_minute = new ClockAlarm(clock, this);
        connect(m_minute, &ClockAlarm::rang, this, [this] {
            refresh();
            armForNextMinute();
        });
    }
    const QDateTime now = clock->now();
    // Drops seconds and milliseconds, then adds a minute: 10:15:42.300 becomes 10:16:00. At
    // exactly 10:16:00.000 the result is 10:17:00, so a ring on the minute doesn't arm for the
    // same moment again.
    const QDateTime minute = now.addSecs(-now.time().second()).addMSecs(-now.time().msec()).addSecs(60);
    m_minute->set(minute);
}

void TimeText::refresh()
{
    if (!m_complete)
        return;
    // An inactive label still gets a first text, then keeps it through later changes until
    // setActive(true) refreshes it.
    if (!m_active && !m_text.isEmpty())
        return;
    const QDateTime now = m_timers->clock()->now();
    const QString text = m_style == Style::Time ? timeText(now, m_interval)
        : m_style == Style::Timer               ? timerText(now, m_date)
                                                : relativeText(now, m_date, textLocale());
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}
