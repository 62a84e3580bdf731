#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

// Delegates of views are children of their view in the item tree only, not QObject
// children, so findChild() misses them: these walk the item tree.
namespace VisualItems {

inline QQuickItem *find(QQuickItem *root, const QString &objectName)
{
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = find(child, objectName))
            return found;
    }
    return nullptr;
}

inline QQuickItem *find(QQuickWindow *window, const QString &objectName)
{
    return window ? find(window->contentItem(), objectName) : nullptr;
}

} // namespace VisualItems
