#pragma once

#include "QmlScene.h"

#include <QQuickItem>
#include <QQuickWindow>

// Finds an item of a scene by objectName. Delegates of views and repeaters, and
// the content of popups, are items of the scene but not always QObject children
// of it, so the item tree (overlay included) is walked as well.
namespace SceneItems {

inline QQuickItem *findInTree(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findInTree(child, name))
            return found;
    }
    return nullptr;
}

inline QQuickItem *find(const QmlScene &scene, const QString &name)
{
    QQuickItem *top = scene.window()->contentItem();
    while (top->parentItem())
        top = top->parentItem();
    if (QQuickItem *found = findInTree(top, name))
        return found;
    return scene.item(name);
}

} // namespace SceneItems
