#pragma once

#include <QProcess>
#include <QString>

// A D-Bus session bus of the test's own: a dbus-daemon started for the test and
// stopped with it, so no desktop service the machine runs answers, and nothing the
// test does reaches the user's session. The daemon ends with the test even when the
// test crashes.
class PrivateSessionBus
{
public:
    PrivateSessionBus() = default;
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    // Starts the daemon; empty when it started, else what went wrong (dbus-daemon
    // missing, no address printed).
    [[nodiscard]] QString start();
    // Also makes it the session bus of this process and of the programs it starts:
    // call before anything in the process asks for the session bus.
    [[nodiscard]] QString startAsSessionBus();

    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};
