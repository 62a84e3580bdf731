#include "Navigation/FirstAppear.h"

#include <QQuickItem>
#include <QQuickWindow>

FirstAppear::FirstAppear(QObject *parent)
    : QObject(parent)
{
}

void FirstAppear::componentComplete()
{
    m_item = qobject_cast<QQuickItem *>(parent());
    if (!m_item) {
        qWarning("FirstAppear: declare it inside the item whose appearance it watches");
        return;
    }
    connect(m_item, &QQuickItem::visibleChanged, this, &FirstAppear::check);
    connect(m_item, &QQuickItem::windowChanged, this, [this] {
        watchWindow();
        check();
    });
    watchWindow();
    check();
}

void FirstAppear::watchWindow()
{
    disconnect(m_windowVisibility);
    disconnect(m_windowFrames);
    if (m_hasAppeared)
        return;
    if (QQuickWindow *window = m_item ? m_item->window() : nullptr) {
        m_windowVisibility = connect(window, &QWindow::visibleChanged, this, &FirstAppear::check);
        // An ancestor shown later does not always tell the items below it (a stack
        // view's page keeps its own visibility): each frame until then asks again.
        m_windowFrames = connect(window, &QQuickWindow::afterAnimating, this, &FirstAppear::check);
    }
}

bool FirstAppear::isOnShow() const
{
    const QQuickWindow *window = m_item->window();
    if (!window || !window->isVisible())
        return false;
    // Every ancestor's own visibility: an item's effective one can lag behind its
    // ancestors' (a stack view sets its page visible even while the view is hidden).
    for (const QQuickItem *item = m_item; item; item = item->parentItem()) {
        if (!item->isVisible())
            return false;
    }
    return true;
}

void FirstAppear::check()
{
    if (m_hasAppeared || !m_item || !isOnShow())
        return;
    m_hasAppeared = true;
    disconnect(m_windowVisibility);
    disconnect(m_windowFrames);
    emit hasAppearedChanged();
    emit appeared();
}
