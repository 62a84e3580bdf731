#pragma once

// The real app's window in this process: its scene installed, its own QML loaded, shown,
// and past the splash, as a user meets it after a start.

#include "App/AppScene.h"
#include "App/HearthwiseApp.h"
#include "App/SplashGate.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSize>
#include <QTest>

namespace MainWindow {

// The window of the launched `app`, loaded by `engine`, shown at `size` when one is given
// (else at the size its QML asks for); null when it did not load, show or leave the splash
// within `patience` milliseconds.
inline QQuickWindow *load(HearthwiseApp &app, QQmlApplicationEngine &engine, int patience, QSize size = {})
{
    AppScene::setInstance(&app.scene());
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Hearthwise/qml/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return nullptr;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return nullptr;
    if (size.isValid())
        window->resize(size);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    const bool started = QTest::qWaitFor([&] { return app.gate().screen() == SplashGate::Screen::root; }, patience);
    return started ? window : nullptr;
}

} // namespace MainWindow
