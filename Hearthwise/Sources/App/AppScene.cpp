/*
 * Keeps one process-wide scene pointer that setInstance stores and create hands to the QML engine,
 * so the store has to happen before QML first touches the singleton.
 */
#include "App/AppScene.h"

#include "App/SplashGate.h"
#include "Navigation/NavigationModel.h"
#include "Navigation/RootNavigation.h"

#include <QQmlEngine>

namespace {
AppScene *sceneInstance = nullptr;
}

AppScene::AppScene(SplashGate *gate, NavigationModel *navigationModel, RootNavigation *rootNavigation,
                   bool showsContent)
    : m_gate(gate)
    , m_navigationModel(navigationModel)
    , m_rootNavigation(rootNavigation)
    , m_showsContent(showsContent)
{
}

void AppScene::setInstance(AppScene *scene)
{
    // The pointer is borrowed, so the scene has to outlive the QML that reads it.
    sceneInstance = scene;
}

AppScene *AppScene::create(QQmlEngine *, QJSEngine *)
{
    Q_ASSERT_X(sceneInstance, "AppScene", "the composition root sets the scene before loading QML");
    // The app owns the scene; QML must not delete it.
    QQmlEngine::setObjectOwnership(sceneInstance, QQmlEngine::CppOwnership);
    return sceneInstance;
}
