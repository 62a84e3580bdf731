#pragma once

#include "WidgetInstance.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

class QQmlEngine;

namespace Widgets {

class CategoryChoice;
class Provider;
class WidgetImageProvider;
class WidgetWindow;

// Shows the placed widgets as small windows and keeps them current: a change of the
// store's reload stamp or of the placed widgets rebuilds every timeline, a burst of
// changes once. A right click asks the intents helper for the categories to choose.
class WidgetHost : public QObject
{
    Q_OBJECT

public:
    WidgetHost(Provider &provider, QQmlEngine &engine, WidgetImageProvider *images, QObject *parent = nullptr);
    ~WidgetHost() override;

    void start();
    // Rebuilds every widget's timeline now.
    void reloadAll();

    qsizetype widgetCount() const { return m_windows.size(); }
    WidgetWindow *widget(qsizetype index) const { return m_windows.at(size_t(index)).get(); }
    quint64 reloadCount() const { return m_reloads; }

signals:
    // Every widget shows the entry of the latest reload.
    void reloaded();

private:
    void watch();
    void scheduleReload();
    void placeWidgets();
    void configure(qsizetype index);

    Provider &m_provider;
    QQmlEngine &m_engine;
    WidgetImageProvider *m_images;
    QList<WidgetInstance> m_instances;
    std::vector<std::unique_ptr<WidgetWindow>> m_windows;
    QFileSystemWatcher m_watcher;
    QTimer m_coalesce;
    std::unique_ptr<CategoryChoice> m_choice;
    quint64 m_reloads = 0;
    int m_pending = 0;
};

} // namespace Widgets
