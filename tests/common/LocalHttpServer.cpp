/*
 * Accepts connections on a free loopback port, collects bytes per socket until one request is
 * complete, records it and sends the handler's response. A connection carries one request: the
 * reply announces its end and closes the socket. The work is driven by Qt signals and timers, so
 * the server's thread needs a running event loop.
 */
#include "LocalHttpServer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

LocalHttpServer::LocalHttpServer(Handler handler, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
{
    connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::onConnection);
    // Port 0 lets the system pick a free port, so tests running side by side do not collide;
    // port() tells which one it was.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("LocalHttpServer: cannot listen: %s", qPrintable(m_server.errorString()));
}

QUrl LocalHttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

quint16 LocalHttpServer::port() const
{
    return m_server.serverPort();
}

LocalHttpServer::Response LocalHttpServer::text(const QByteArray &body, const QByteArray &contentType, int status)
{
    Response response;
    response.status = status;
    response.body = body;
    response.headers.append({"Content-Type", contentType});
    return response;
}

void LocalHttpServer::onConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        auto *buffer = new QByteArray;
        // The socket is the context here, so this cleanup survives the socket->disconnect(this)
        // below.
        connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            Request request;
            const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
            const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
            request.method = requestLine.value(0);
            request.path = requestLine.value(1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
            }
            // With headerEnd at 100 and a length of 20 the request needs 124 bytes, 4 of them the
            // separator after the headers; until then the lambda waits for the next readyRead.
            const qsizetype length = request.headers.value("content-length", "0").toLongLong();
            if (buffer->size() < headerEnd + 4 + length)
                return;
            request.body = buffer->mid(headerEnd + 4, length);
            buffer->clear();
            // Stops reading, so later bytes on this connection are not parsed as a second request.
            socket->disconnect(this);
            m_requests.append(request);
            answer(socket, request);
        });
    }
}

void LocalHttpServer::answer(QTcpSocket *socket, const Request &request)
{
    const Response response = m_handler(request);
    if (response.neverAnswer)
        return;
    // The client may hang up during the delay, which deletes the socket; the guarded pointer then
    // turns null.
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(response.delayMs, this, [guarded, response] {
        if (!guarded)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
        for (const auto &[name, value] : response.headers)
            head += name + ": " + value + "\r\n";
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n";
        guarded->write(head + response.body);
        guarded->disconnectFromHost();
    });
}
