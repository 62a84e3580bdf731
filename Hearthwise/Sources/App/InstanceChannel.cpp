#include "App/InstanceChannel.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QByteArray acknowledgement = "ok\n";

// Connects, writes, and waits for the primary's answer, all before `deadline`.
bool handOver(const QString &name, const QByteArray &payload, const QDeadlineTimer &deadline)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(payload);
    QByteArray answer;
    while (!answer.contains('\n') && socket.state() == QLocalSocket::ConnectedState) {
        if (socket.bytesToWrite() > 0 && !socket.waitForBytesWritten(int(deadline.remainingTime())))
            return false;
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
        answer += socket.readAll();
    }
    answer += socket.readAll();
    socket.disconnectFromServer();
    return answer.startsWith(acknowledgement);
}

} // namespace

InstanceChannel::InstanceChannel(QString name, QObject *parent)
    : QObject(parent)
    , m_name(std::move(name))
{
    connect(&m_server, &QLocalServer::newConnection, this, &InstanceChannel::onConnection);
}

InstanceChannel::~InstanceChannel()
{
    m_server.close();
    if (m_lock >= 0)
        ::close(m_lock); // closing the descriptor gives the role up
}

QString InstanceChannel::defaultName()
{
    // The runtime folder is private to the user (0700); without one the name is
    // still per user, and the socket itself only admits its owner.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString file = QStringLiteral("savoro-hearthwise-%1.socket").arg(getuid());
    return runtime.isEmpty() ? file : QDir(runtime).filePath(file);
}

bool InstanceChannel::takePrimaryRole()
{
    if (m_lock >= 0)
        return true;
    const QByteArray path = QFile::encodeName(m_name + QStringLiteral(".lock"));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        // Without a lock file one instance cannot be made sure of; starting is still
        // better than not starting at all.
        std::fprintf(stderr, "hearthwise: cannot open the instance lock %s: %s\n", path.constData(),
                     std::strerror(errno));
        return true;
    }
    int locked;
    while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        ::close(fd);
        return false;
    }
    m_lock = fd;
    return true;
}

bool InstanceChannel::sendToRunningInstance(const QStringList &messages, int timeoutMs) const
{
    QByteArray payload;
    for (const QString &message : messages) {
        const QByteArray line = message.toUtf8().replace('\n', ' ').trimmed();
        if (!line.isEmpty())
            payload += line + '\n';
    }
    payload += '\n';
    const QDeadlineTimer deadline(timeoutMs);
    // The primary may hold its role and not listen yet: try again until the time is up.
    while (!deadline.hasExpired()) {
        if (handOver(m_name, payload, deadline))
            return true;
        if (!deadline.hasExpired())
            QThread::msleep(50);
    }
    return false;
}

bool InstanceChannel::listen()
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server.listen(m_name))
        return true;
    // A socket file left by a crashed instance: nobody answers on it, so take it over.
    QLocalServer::removeServer(m_name);
    return m_server.listen(m_name);
}

void InstanceChannel::onConnection()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        const auto drain = [this, socket, buffer] {
            buffer->append(socket->readAll());
            if (buffer->size() > maxMessageBytes) {
                socket->abort();
                buffer->clear();
                return;
            }
            qsizetype newline;
            while ((newline = buffer->indexOf('\n')) >= 0) {
                const QString message = QString::fromUtf8(buffer->left(newline)).trimmed();
                buffer->remove(0, newline + 1);
                if (message.isEmpty()) {
                    // The sender's last line: it waits to hear that its links arrived.
                    socket->write(acknowledgement);
                    socket->flush();
                    continue;
                }
                emit messageReceived(message);
            }
        };
        connect(socket, &QLocalSocket::readyRead, this, drain);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        drain();
    }
}
