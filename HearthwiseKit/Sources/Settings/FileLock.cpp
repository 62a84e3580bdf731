/*
 * Opens or creates the lock file and waits until flock grants it exclusively; a failure is logged
 * and leaves m_fd at -1, which isLocked() reports as false.
 */
#include "FileLock.h"

#include "Logging/ProgramLoggers.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FileLock::FileLock(const QString &lockFilePath)
{
    const QByteArray path = QFile::encodeName(lockFilePath);
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0) {
        ProgramLoggers::kit().error(QStringLiteral("Cannot open lock file %1: %2")
                                        .arg(lockFilePath, QString::fromLocal8Bit(std::strerror(errno)))
                                        .toStdString(),
                                    Scrivano::Category::general);
        return;
    }
    while (::flock(m_fd, LOCK_EX) != 0) {
        // A signal can interrupt the blocking wait, which is no failure, so the lock is asked for
        // again.
        if (errno == EINTR)
            continue;
        ProgramLoggers::kit().error(QStringLiteral("Cannot lock %1: %2")
                                        .arg(lockFilePath, QString::fromLocal8Bit(std::strerror(errno)))
                                        .toStdString(),
                                    Scrivano::Category::general);
        ::close(m_fd);
        // The destructor closes any descriptor from 0 up, so -1 keeps it from closing this one
        // twice.
        m_fd = -1;
        return;
    }
}

FileLock::~FileLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing the descriptor releases the lock
}
