#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

// One running main app per user: a second start hands its links to the first over a
// local socket and exits. The socket lives in the user's private runtime folder and
// accepts only the same user; messages are size-capped lines of UTF-8.
class InstanceChannel : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 maxMessageBytes = 64 * 1024;

    // `name` lets tests run instances side by side; the app uses the default.
    explicit InstanceChannel(QString name = defaultName(), QObject *parent = nullptr);
    ~InstanceChannel() override;

    static QString defaultName();

    // True when another instance took `messages` (each a link); false when none runs.
    bool sendToRunningInstance(const QStringList &messages, int timeoutMs = 2000) const;
    // Becomes the running instance; false when the socket cannot be made.
    bool listen();

signals:
    void messageReceived(const QString &message);

private:
    void onConnection();

    QString m_name;
    QLocalServer m_server;
};
