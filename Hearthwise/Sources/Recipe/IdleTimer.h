#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <optional>

// The application's idle timer: while any holder keeps it off, the desktop is asked
// not to dim or lock the screen (the freedesktop ScreenSaver interface on the session
// bus). Holds are counted, so the screen may sleep again only after the last holder
// let go. Without a session bus or a screen saver service it only counts.
class IdleTimer : public QObject
{
    Q_OBJECT

public:
    explicit IdleTimer(const QDBusConnection &bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);
    ~IdleTimer() override;

    void hold();
    void release();

    int holders() const { return m_holders; }
    // The screen saver's cookie of the request in force, when the desktop granted one.
    [[nodiscard]] std::optional<uint> cookie() const { return m_cookie; }

signals:
    void holdersChanged();

private:
    void inhibit();
    void uninhibit();

    QDBusConnection m_bus;
    int m_holders = 0;
    std::optional<uint> m_cookie;
    // A release that came while the desktop still had to answer the request.
    bool m_releasedWhileAsking = false;
    bool m_asking = false;
};
