/*
 * Runs dbus-daemon as a child process, takes the bus address from the first line it prints, and on
 * destruction asks it to stop before killing it.
 */
#include "PrivateSessionBus.h"

#include <QStandardPaths>

#include <csignal>
#include <sys/prctl.h>

PrivateSessionBus::~PrivateSessionBus()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(5000))
        m_daemon.kill();
    m_daemon.waitForFinished(5000);
}

QString PrivateSessionBus::start()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (program.isEmpty())
        return QStringLiteral("dbus-daemon is not installed");
    // A crashed test must not leave its daemon behind.
    m_daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // Without forking, the daemon stays the direct child, so m_daemon can stop it and the death
    // signal reaches it.
    m_daemon.start(program, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                             QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(10000))
        return QStringLiteral("dbus-daemon did not start: ") + m_daemon.errorString();
    // Output can arrive in pieces, so the loop waits for a full line; the 20 seconds count for
    // each wait, not for the whole loop.
    while (!m_daemon.canReadLine()) {
        if (!m_daemon.waitForReadyRead(20000))
            return QStringLiteral("dbus-daemon printed no address");
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    return m_address.isEmpty() ? QStringLiteral("dbus-daemon printed an empty address") : QString();
}

QString PrivateSessionBus::startAsSessionBus()
{
    const QString error = start();
    if (error.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    return error;
}
