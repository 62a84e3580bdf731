/*
 * Turns the system's reachability reports into one connected flag and signals its changes. Both
 * the first reading and later reports run through the same method, so the comparison with the
 * stored flag happens in one place.
 */
#include "NetworkMonitor.h"

NetworkMonitor::NetworkMonitor(QObject *parent) : QObject(parent)
{
    if (!QNetworkInformation::loadDefaultBackend() || !QNetworkInformation::instance())
        return;
    QNetworkInformation *information = QNetworkInformation::instance();
    connect(information, &QNetworkInformation::reachabilityChanged, this, &NetworkMonitor::applyReachability);
    // The current state arrives like any later report, just after creation.
    QMetaObject::invokeMethod(
        this, [this, information] { applyReachability(information->reachability()); }, Qt::QueuedConnection);
}

void NetworkMonitor::applyReachability(QNetworkInformation::Reachability reachability)
{
    // Unknown, local and site reachability count as connected too.
    const bool connected = reachability != QNetworkInformation::Reachability::Disconnected;
    if (connected == m_isConnected)
        return;
    m_isConnected = connected;
    emit isConnectedChanged();
}
