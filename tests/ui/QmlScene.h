#pragma once

#include "Web/WebEngineStartup.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTest>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>
#include <memory>

class QQuickItem;


// One QML scene for a test: an engine that finds the HearthwiseUI module, the
// loaded root shown in a window, and small helpers to find and click items.
class QmlScene
{
public:
    QmlScene();
    ~QmlScene();

    // Loads `qml` (its imports included); a root Item is put into a window of
    // its own. Returns false with errors() filled when the QML does not load.
    bool load(const QByteArray &qml);
    // Loads a file of the module ("qrc:/HearthwiseUI/qml/Gallery.qml").
    bool loadUrl(const QUrl &url);

    QString errors() const { return m_errors; }
    QObject *root() const { return m_root.get(); }
    QQuickWindow *window() const { return m_window; }
    QQmlEngine &engine() { return m_engine; }

    QQuickItem *item(const QString &objectName) const;
    // Clicks the centre of `item` with the mouse.
    void click(QQuickItem *item) const;
    // True while an item of the window waits to be laid out. Positioners and layouts
    // place their children just before the next frame; until then a row that is about
    // to move down still covers what will show at its place, and a tap lands on it.
    bool layoutPending() const;

private:
    bool finish(QObject *object);

    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_root;
    std::unique_ptr<QQuickWindow> m_ownWindow;
    QPointer<QQuickWindow> m_window;
    QString m_errors;
};

// A test main for scenes that hold web views: the engine must be prepared
// before the application object exists.
#define SAVORO_WEB_TEST_MAIN(TestClass)                                                            \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        WebEngineStartup::prepare();                                                               \
        QGuiApplication app(argc, argv);                                                           \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
