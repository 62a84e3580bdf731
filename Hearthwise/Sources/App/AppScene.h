#pragma once

#include "App/SplashGate.h"
#include "Navigation/NavigationModel.h"
#include "Navigation/RootNavigation.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// How the main app's QML reaches the scene's objects: a singleton whose objects the
// composition root sets before it loads the QML.
class AppScene : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(SplashGate *gate MEMBER m_gate CONSTANT)
    Q_PROPERTY(NavigationModel *navigationModel MEMBER m_navigationModel CONSTANT)
    Q_PROPERTY(RootNavigation *rootNavigation MEMBER m_rootNavigation CONSTANT)
    Q_PROPERTY(bool showsContent MEMBER m_showsContent CONSTANT)

public:
    AppScene(SplashGate *gate, NavigationModel *navigationModel, RootNavigation *rootNavigation, bool showsContent);

    // The instance QML gets; set once by the composition root.
    static void setInstance(AppScene *scene);
    static AppScene *create(QQmlEngine *engine, QJSEngine *scriptEngine);

    bool showsContent() const { return m_showsContent; }

    // A link a screen opens inside the app ("savoro://..."): handled as if handed in.
    Q_INVOKABLE void openURL(const QString &rawUrl) { emit urlOpened(rawUrl); }

signals:
    void urlOpened(const QString &rawUrl);

private:
    SplashGate *m_gate;
    NavigationModel *m_navigationModel;
    RootNavigation *m_rootNavigation;
    bool m_showsContent;
};
