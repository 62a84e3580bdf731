#pragma once

#include "Navigation/UserActivity.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <variant>

// Decides what the main window shows: the splash until the remote configuration has
// been fetched and the store has loaded, then the root navigation; an error page
// when the store failed to load. Readiness is kept as state, not only as events, so
// no order of start-up can leave the splash up. Links, activities and search hits
// that arrive while the splash is up are kept and handed on, in order, the moment
// the root navigation appears.
class SplashGate : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app")

    // "splash", "root" or "storeFailed", for QML (enum values there must be capitalised).
    Q_PROPERTY(QString screenName READ screenName NOTIFY screenChanged)

public:
    enum class Screen { splash, root, storeFailed };
    Q_ENUM(Screen)
    using Arrival = std::variant<QString, UserActivity>; // a raw URL, or an activity

    explicit SplashGate(QObject *parent = nullptr);

    Screen screen() const { return m_screen; }
    QString screenName() const;

    void setRemoteConfigFetched(bool fetched);
    void setStoreLoaded();
    void setStoreFailed();

    // Handed on at once while the root shows; otherwise kept until it does.
    void deliver(const Arrival &arrival);

signals:
    void screenChanged();
    void arrived(const SplashGate::Arrival &arrival);

private:
    void update();

    bool m_fetched = false;
    bool m_storeLoaded = false;
    bool m_storeFailed = false;
    Screen m_screen = Screen::splash;
    QList<Arrival> m_pending;
};
