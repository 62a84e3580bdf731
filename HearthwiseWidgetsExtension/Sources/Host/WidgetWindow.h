#pragma once

#include "Provider/CategoryRecipesEntry.h"
#include "Provider/WidgetFamily.h"

#include <QImage>
#include <QObject>

#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace Widgets {

class WidgetEntryObject;
class WidgetImageProvider;

// One widget on screen: a frameless window of its family's size showing an entry.
class WidgetWindow : public QObject
{
    Q_OBJECT

public:
    WidgetWindow(QQmlEngine &engine, WidgetImageProvider *images, WidgetFamily family, QObject *parent = nullptr);
    ~WidgetWindow() override;

    // False when the layouts could not be loaded (the error is logged).
    bool isValid() const { return m_root != nullptr; }
    QQuickWindow *window() const { return m_window.get(); }
    QQuickItem *rootItem() const { return m_root; }
    WidgetEntryObject *entry() const { return m_entry; }
    WidgetFamily family() const { return m_family; }

    void show(const CategoryRecipesEntry &entry);
    // The window's picture once the entry has been drawn.
    QImage grab();

signals:
    void linkActivated(const QString &link);

private:
    WidgetFamily m_family;
    std::unique_ptr<QQuickWindow> m_window;
    WidgetEntryObject *m_entry = nullptr;
    QQuickItem *m_root = nullptr;
};

} // namespace Widgets
