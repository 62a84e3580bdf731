#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

// Fetches feed documents over http and https with a time-out and a size cap, so a
// stalled or endless feed can neither hang the Discover screen nor fill memory.
class FeedFetcher : public QObject
{
    Q_OBJECT

public:
    struct Limits {
        int timeoutMs = 20'000;
        qint64 maxBytes = 8 * 1024 * 1024;
        int maxRedirects = 5;
    };
    struct Result {
        QByteArray body;
        QString error; // empty on success
    };
    using Completion = std::function<void(const Result &)>;

    explicit FeedFetcher(QNetworkAccessManager *network, QObject *parent = nullptr);
    FeedFetcher(QNetworkAccessManager *network, Limits limits, QObject *parent = nullptr);

    // Calls `done` once, on this object's thread; never for a fetch cancelled by abortAll().
    void fetch(const QUrl &url, Completion done);
    void abortAll();
    void setLimits(Limits limits) { m_limits = limits; }

private:
    QPointer<QNetworkAccessManager> m_network;
    Limits m_limits;
};
