/*
 * Reduces three readiness flags to one screen and queues arrivals until that screen is the root.
 * Each setter changes its flag and calls update, so the flags may come in any order.
 */
#include "App/SplashGate.h"

SplashGate::SplashGate(QObject *parent)
    : QObject(parent)
{
}

QString SplashGate::screenName() const
{
    switch (m_screen) {
    case Screen::splash:
        return QStringLiteral("splash");
    case Screen::root:
        return QStringLiteral("root");
    case Screen::storeFailed:
        return QStringLiteral("storeFailed");
    }
    return {};
}

void SplashGate::setRemoteConfigFetched(bool fetched)
{
    // The configuration only ever becomes fetched; a later "false" is no reason to
    // take the collection away again.
    m_fetched = m_fetched || fetched;
    update();
}

void SplashGate::setStoreLoaded()
{
    m_storeLoaded = true;
    update();
}

void SplashGate::setStoreFailed()
{
    m_storeFailed = true;
    update();
}

void SplashGate::deliver(const Arrival &arrival)
{
    if (m_screen == Screen::root) {
        emit arrived(arrival);
        return;
    }
    m_pending.append(arrival);
}

void SplashGate::update()
{
    Screen next = Screen::splash;
    // Failure is tested first and its flag is never cleared, so a later load or fetch cannot bring
    // the root up.
    if (m_storeFailed)
        next = Screen::storeFailed;
    else if (m_fetched && m_storeLoaded)
        next = Screen::root;
    if (next == m_screen)
        return;
    m_screen = next;
    emit screenChanged();
    if (m_screen == Screen::root) {
        // The queue is emptied before the loop, so a handler that delivers again cannot change the
        // list being walked.
        const QList<Arrival> pending = std::exchange(m_pending, {});
        for (const Arrival &arrival : pending)
            emit arrived(arrival);
    }
}
