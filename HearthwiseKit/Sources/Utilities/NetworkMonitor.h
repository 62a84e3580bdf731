#pragma once

#include <QNetworkInformation>
#include <QObject>

// Whether the machine has a usable network, from the system's reachability reports.
// It starts as connected and stays so while no reachability backend answers, so a
// machine without one never blocks network features.
class NetworkMonitor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY isConnectedChanged)
public:
    explicit NetworkMonitor(QObject *parent = nullptr);

    bool isConnected() const { return m_isConnected; }

    // One report of the backend: connected unless it says disconnected. Notifies
    // only when the answer changes.
    void applyReachability(QNetworkInformation::Reachability reachability);

signals:
    void isConnectedChanged();

private:
    bool m_isConnected = true;
};
