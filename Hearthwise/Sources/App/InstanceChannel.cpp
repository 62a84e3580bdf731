#include "App/InstanceChannel.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

InstanceChannel::InstanceChannel(QString name, QObject *parent)
    : QObject(parent)
    , m_name(std::move(name))
{
    connect(&m_server, &QLocalServer::newConnection, this, &InstanceChannel::onConnection);
}

InstanceChannel::~InstanceChannel()
{
    m_server.close();
}

QString InstanceChannel::defaultName()
{
    // The runtime folder is private to the user (0700); without one the name is
    // still per user, and the socket itself only admits its owner.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString file = QStringLiteral("savoro-hearthwise-%1.socket").arg(getuid());
    return runtime.isEmpty() ? file : QDir(runtime).filePath(file);
}

bool InstanceChannel::sendToRunningInstance(const QStringList &messages, int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray payload;
    for (const QString &message : messages)
        payload += message.toUtf8().replace('\n', ' ') + '\n';
    socket.write(payload);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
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
                if (!message.isEmpty())
                    emit messageReceived(message);
            }
        };
        connect(socket, &QLocalSocket::readyRead, this, drain);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        drain();
    }
}
