/*
 * Turns counted holds into at most one screen saver request over D-Bus. The first hold sends
 * Inhibit, whose asynchronous reply brings a cookie, and the last release returns that cookie with
 * UnInhibit. Because holds can change before the reply arrives, m_asking and m_releasedWhileAsking
 * carry that state over to the reply handler.
 */
#include "Recipe/IdleTimer.h"

#include "Logging/ProgramLoggers.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString interface = QStringLiteral("org.freedesktop.ScreenSaver");

QDBusMessage call(const QString &method)
{
    return QDBusMessage::createMethodCall(service, path, interface, method);
}

} // namespace

IdleTimer::IdleTimer(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
}

IdleTimer::~IdleTimer()
{
    if (m_cookie)
        uninhibit();
}

void IdleTimer::hold()
{
    if (m_holders++ == 0)
        inhibit();
    emit holdersChanged();
}

void IdleTimer::release()
{
    // An unmatched release is ignored, so the count never drops below zero and the next hold still
    // counts as the first.
    if (m_holders == 0)
        return;
    if (--m_holders == 0)
        uninhibit();
    emit holdersChanged();
}

void IdleTimer::inhibit()
{
    // A new hold cancels a release noted during the wait: after hold, release, hold, the pending
    // reply's cookie is kept and no second request is sent.
    m_releasedWhileAsking = false;
    if (!m_bus.isConnected() || m_asking || m_cookie)
        return;
    QDBusMessage message = call(QStringLiteral("Inhibit"));
    message << QStringLiteral("Savoro") << QStringLiteral("A recipe is open for cooking");
    // Asked without waiting: a slow desktop must not stall the opening of a recipe.
    m_asking = true;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        m_asking = false;
        const QDBusPendingReply<uint> reply = *w;
        // After an error no cookie is stored, so the next hold that starts from zero asks again.
        if (reply.isError()) {
            ProgramLoggers::app().logUncategorised(Scrivano::Level::debug,
                "The screen saver cannot be held off: " + reply.error().message().toStdString());
            return;
        }
        m_cookie = reply.value();
        // The cookie is stored first because uninhibit() needs it to give the request back.
        if (m_releasedWhileAsking || m_holders == 0)
            uninhibit();
    });
}

void IdleTimer::uninhibit()
{
    if (!m_cookie) {
        // Without a cookie there is nothing to send yet; the release is remembered only if a reply
        // is still due.
        m_releasedWhileAsking = m_asking;
        return;
    }
    QDBusMessage message = call(QStringLiteral("UnInhibit"));
    message << *m_cookie;
    m_cookie.reset();
    m_bus.asyncCall(message);
}
