/*
 * Loads QML for a test and shows it in a window. load() and loadUrl() create the root, and
 * finish() takes ownership of it, finds or makes the window and waits for exposure. item() and
 * click() rely on that having succeeded; a failed step leaves its reason in m_errors.
 */
#include "QmlScene.h"

#include <QQmlComponent>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>

// The module's plugin is linked statically, so it has to be referenced by name to be registered.
Q_IMPORT_QML_PLUGIN(HearthwiseUIPlugin)

QmlScene::QmlScene()
{
    // The style can be set once per process, before any Controls are loaded.
    static const bool styled = [] {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        return true;
    }();
    Q_UNUSED(styled);
    m_engine.addImportPath(QStringLiteral("qrc:/"));
}

QmlScene::~QmlScene()
{
    // The root goes before the window it may be shown in, and both before the engine, which is a
    // member and outlives this body.
    m_root.reset();
    m_ownWindow.reset();
}

bool QmlScene::load(const QByteArray &qml)
{
    QQmlComponent component(&m_engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/scene/Scene.qml")));
    QObject *object = component.create();
    if (!object) {
        m_errors = component.errorString();
        return false;
    }
    return finish(object);
}

bool QmlScene::loadUrl(const QUrl &url)
{
    QQmlComponent component(&m_engine, url);
    QObject *object = component.create();
    if (!object) {
        m_errors = component.errorString();
        return false;
    }
    return finish(object);
}

bool QmlScene::finish(QObject *object)
{
    m_root.reset(object);
    m_window = qobject_cast<QQuickWindow *>(object);
    if (!m_window) {
        auto *item = qobject_cast<QQuickItem *>(object);
        if (!item) {
            m_errors = QStringLiteral("the root is neither a window nor an item");
            return false;
        }
        m_ownWindow = std::make_unique<QQuickWindow>();
        m_window = m_ownWindow.get();
        // A root without a size reports 0, so the window is kept at least 1 by 1.
        m_window->resize(qMax(1, int(item->width())), qMax(1, int(item->height())));
        // Sets the visual parent only; m_root still owns the item.
        item->setParentItem(m_window->contentItem());
    }
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window)) {
        m_errors = QStringLiteral("the window was never exposed");
        return false;
    }
    return true;
}

QQuickItem *QmlScene::item(const QString &objectName) const
{
    // Items inside a window are children of the window, not of its content item.
    if (m_window) {
        if (auto *found = m_window->findChild<QQuickItem *>(objectName))
            return found;
    }
    return m_root ? m_root->findChild<QQuickItem *>(objectName) : nullptr;
}

void QmlScene::click(QQuickItem *item) const
{
    Q_ASSERT(item && m_window);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

bool QmlScene::layoutPending() const
{
    return m_window && QQuickTest::qIsPolishScheduled(m_window.data());
}
