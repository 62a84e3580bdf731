#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

// One running main app per user. The first start takes the primary role with a lock
// that it holds for the life of the process; a second start hands its links to the
// primary over a local socket and exits. The socket lives in the user's private
// runtime folder and accepts only the same user; messages are size-capped lines of
// UTF-8, ended by an empty line that the primary answers with "ok" once it has them.
class InstanceChannel : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 maxMessageBytes = 64 * 1024;

    // `name` lets tests run instances side by side; the app uses the default.
    explicit InstanceChannel(QString name = defaultName(), QObject *parent = nullptr);
    ~InstanceChannel() override;

    static QString defaultName();

    // Takes the primary role: true when no other process holds it (or when the lock
    // file cannot be made at all, said on standard error). Kept until this object goes.
    [[nodiscard]] bool takePrimaryRole();
    // True when the primary took `messages` (each a link) and said so within
    // `timeoutMs`; false when none answers in time (none runs, it is stopped, or its
    // socket's queue is full).
    [[nodiscard]] bool sendToRunningInstance(const QStringList &messages, int timeoutMs = 3000) const;
    // Becomes the running instance; false when the socket cannot be made.
    [[nodiscard]] bool listen();

signals:
    void messageReceived(const QString &message);

private:
    void onConnection();

    QString m_name;
    QLocalServer m_server;
    int m_lock = -1;
};
