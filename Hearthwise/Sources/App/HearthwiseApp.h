#pragma once

#include "App/AppDelegate.h"
#include "App/AppScene.h"
#include "App/SplashGate.h"
#include "Navigation/NavigationModel.h"
#include "Navigation/NavigationRouter.h"
#include "Navigation/RootNavigation.h"

#include <QObject>
#include <QVariantMap>

// The main app's one scene: the navigation model, the splash gate and the root
// navigation, fed by the services the delegate registered. Links and activities go
// through the gate, so one that arrives during the splash is applied when the root
// navigation appears.
class HearthwiseApp : public QObject
{
    Q_OBJECT

public:
    explicit HearthwiseApp(RootNavigation::Idiom idiom, QObject *parent = nullptr);

    void launch(const QVariantMap &launchOptions = {});
    void terminate();

    // What the QML reads through the AppScene singleton.
    AppScene &scene() { return m_scene; }

    void openURL(const QString &rawUrl);
    void continueUserActivity(const UserActivity &activity);
    // Activation, deactivation and hiding of the app, reported to analytics.
    void scenePhaseChanged(Qt::ApplicationState state);

    NavigationModel &navigationModel() { return m_navigation; }
    SplashGate &gate() { return m_gate; }
    AppDelegate &delegate() { return m_delegate; }

private:
    void apply(const SplashGate::Arrival &arrival);
    void watchRemoteConfig();
    void watchStore();
    void watchDiscoverRule();

    AppDelegate m_delegate;
    NavigationModel m_navigation;
    SplashGate m_gate;
    RootNavigation m_root;
    NavigationRouter m_router;
    AppScene m_scene;
};
