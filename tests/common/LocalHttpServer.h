#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

#include <functional>

// A small HTTP/1.1 server on 127.0.0.1 for tests: each request is answered by a
// handler, so a test can serve pages, redirects, slow or endless replies.
class LocalHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Request {
        QByteArray method;
        QByteArray path;                   // with the query
        QHash<QByteArray, QByteArray> headers; // names lower-cased
        QByteArray body;
    };
    struct Response {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        int delayMs = 0;        // wait before answering
        bool neverAnswer = false; // keep the connection open without a reply
    };
    using Handler = std::function<Response(const Request &)>;

    explicit LocalHttpServer(Handler handler, QObject *parent = nullptr);

    // http://127.0.0.1:<port><path>
    QUrl url(const QString &path) const;
    quint16 port() const;
    const QList<Request> &requests() const { return m_requests; }

    static Response text(const QByteArray &body, const QByteArray &contentType = "text/html; charset=utf-8",
                         int status = 200);

private:
    void onConnection();
    void answer(QTcpSocket *socket, const Request &request);

    QTcpServer m_server;
    Handler m_handler;
    QList<Request> m_requests;
};
