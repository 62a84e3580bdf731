#pragma once

#include <QQuickItem>
#include <QQuickWindow>

// Finds an item by its object name in the visual tree of a window: list delegates and
// popups are items of the scene without being QObject children of the root.
inline QQuickItem *findVisualItem(QQuickItem *root, const QString &objectName)
{
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findVisualItem(child, objectName))
            return found;
    }
    return nullptr;
}

inline QQuickItem *findVisualItem(QQuickWindow *window, const QString &objectName)
{
    return window ? findVisualItem(window->contentItem(), objectName) : nullptr;
}
