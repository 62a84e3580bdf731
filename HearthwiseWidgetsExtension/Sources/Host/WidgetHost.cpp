/*
 * Builds a window for each stored widget, asks the provider for its timeline and shows the first
 * entry. File changes come in through the watcher, which rebuilds the windows if the set of
 * widgets changed and schedules a reload through the timer. m_reloads numbers the reloads, so that
 * late answers can be told from current ones. m_instances and m_windows are matched by index, and
 * configure() writes a newly chosen category back to the store.
 */
#include "WidgetHost.h"

#include "CategoryChoice.h"
#include "LinkOpener.h"
#include "WidgetEntryObject.h"
#include "WidgetInstanceStore.h"
#include "WidgetWindow.h"

#include "Provider/Provider.h"
#include "Widgets/WidgetCenter.h"

#include <QFileInfo>
#include <QQuickWindow>
#include <QScreen>

namespace Widgets {

namespace {

// Long enough to fold a burst of store commits, short enough to feel immediate.
constexpr int coalesceMs = 150;

} // namespace

WidgetHost::WidgetHost(Provider &provider, QQmlEngine &engine, WidgetImageProvider *images, QObject *parent)
    : QObject(parent), m_provider(provider), m_engine(engine), m_images(images)
{
    m_coalesce.setSingleShot(true);
    m_coalesce.setInterval(coalesceMs);
    connect(&m_coalesce, &QTimer::timeout, this, &WidgetHost::reloadAll);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this](const QString &path) {
        if (path == WidgetInstanceStore::path())
            placeWidgets();
        watch();
        scheduleReload();
    });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        // A folder reports changes of unrelated files too. Only a difference in the watched files,
        // such as a replaced file that is back and watched again, leads to a reload.
        const QStringList watched = m_watcher.files();
        watch();
        if (m_watcher.files() != watched) {
            placeWidgets();
            scheduleReload();
        }
    });
}

WidgetHost::~WidgetHost() = default;

void WidgetHost::start()
{
    watch();
    placeWidgets();
    reloadAll();
}

void WidgetHost::watch()
{
    // Files replaced by a rename lose their watch; the folders tell when they are back.
    for (const QString &path : {WidgetCenter::stampPath(), WidgetInstanceStore::path()}) {
        // The watcher cannot take a path that does not exist, and the folder is what announces a
        // file created later. Paths already watched are skipped, so this can be called as often as
        // needed.
        const QString folder = QFileInfo(path).absolutePath();
        if (QFileInfo::exists(folder) && !m_watcher.directories().contains(folder))
            m_watcher.addPath(folder);
        if (QFileInfo::exists(path) && !m_watcher.files().contains(path))
            m_watcher.addPath(path);
    }
}

void WidgetHost::scheduleReload()
{
    // Starting a running timer begins its interval again: changes at 0, 100 and 200 ms give one
    // reload at 350 ms.
    m_coalesce.start();
}

void WidgetHost::placeWidgets()
{
    const QList<WidgetInstance> instances = WidgetInstanceStore::load();
    // Only ids and families are compared, position by position, so a mere change of order also
    // rebuilds the windows.
    bool sameWidgets = instances.size() == m_instances.size();
    for (qsizetype i = 0; sameWidgets && i < instances.size(); ++i)
        sameWidgets = instances.at(i).id == m_instances.at(i).id && instances.at(i).family == m_instances.at(i).family;
    // Taken over even when the windows stay, because a configuration may have changed and the next
    // reload reads it from here.
    m_instances = instances;
    if (sameWidgets)
        return;
    ++m_reloads; // answers still on their way belong to the windows about to go
    m_windows.clear();
    // Windows stand in a row, 16 pixels apart: after a first one 300 wide at 24, the next is
    // placed at 340.
    int x = 24;
    for (qsizetype i = 0; i < m_instances.size(); ++i) {
        auto window = std::make_unique<WidgetWindow>(m_engine, m_images, m_instances.at(i).family);
        connect(window.get(), &WidgetWindow::linkActivated, this, [](const QString &link) {
            [[maybe_unused]] const bool opened = LinkOpener::open(link);
        });
        connect(window->entry(), &WidgetEntryObject::configureRequested, this, [this, i] { configure(i); });
        window->window()->setPosition(x, 24);
        x += window->window()->width() + 16;
        m_windows.push_back(std::move(window));
    }
}

void WidgetHost::reloadAll()
{
    ++m_reloads;
    // Set before the first request, so that an answer arriving while getTimeline() still runs
    // finds the full count.
    m_pending = int(m_windows.size());
    // With no widgets no answer will come, so the end is announced at once.
    if (m_pending == 0) {
        emit reloaded();
        return;
    }
    const quint64 reload = m_reloads;
    for (qsizetype i = 0; i < qsizetype(m_windows.size()); ++i) {
        WidgetWindow *window = m_windows.at(size_t(i)).get();
        m_provider.getTimeline(m_instances.at(i).configuration, window->family(),
            [this, window, reload](const Provider::Timeline &timeline) {
                // A later reload replaced this one, or the widget was removed meanwhile.
                if (reload != m_reloads || timeline.entries.isEmpty())
                    return;
                // The pointer may be used only after the number check above: placeWidgets() raises
                // m_reloads before it destroys the windows, so an answer for a destroyed window
                // returns early.
                window->show(timeline.entries.constFirst());
                if (--m_pending == 0)
                    emit reloaded();
            });
    }
}

void WidgetHost::configure(qsizetype index)
{
    // The id is kept instead of the index, since the list can change while the dialog is open.
    const QString id = m_instances.at(index).id;
    // Replacing the previous choice destroys it with its dialog, so at most one is open.
    m_choice = std::make_unique<CategoryChoice>(m_engine);
    m_choice->ask([this, id](const std::optional<Category> &chosen) {
        if (!chosen)
            return;
        // Read afresh, so that changes stored while the dialog was open are not overwritten by an
        // old copy.
        QList<WidgetInstance> instances = WidgetInstanceStore::load();
        for (WidgetInstance &instance : instances) {
            if (instance.id == id)
                instance.configuration.category = chosen;
        }
        if (WidgetInstanceStore::save(instances)) {
            m_instances = instances;
            reloadAll();
        }
    });
}

} // namespace Widgets
