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
    if (QQuickWindow *window = m_item ? m_item->window() : nullptr)
        m_windowVisibility = connect(window, &QWindow::visibleChanged, this, &FirstAppear::check);
}

void FirstAppear::check()
{
    if (m_hasAppeared || !m_item)
        return;
    // isVisible() is the effective visibility: false while any ancestor is hidden.
    const QQuickWindow *window = m_item->window();
    if (!m_item->isVisible() || !window || !window->isVisible())
        return;
    m_hasAppeared = true;
    emit hasAppearedChanged();
    emit appeared();
}
