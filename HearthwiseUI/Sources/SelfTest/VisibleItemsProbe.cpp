/*
 * Walks a window's item tree and writes the named items on screen as JSON. Drawn frames start a
 * short timer, and when it fires the tree is read and the file replaced. The static functions do
 * the same work without a probe or a timer.
 */
#include "VisibleItemsProbe.h"

#include "Foundation/AtomicFile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

namespace {

void collect(QQuickItem *item, const QRectF &windowRect, QJsonArray &out)
{
    // A hidden or fully transparent item ends the walk for its whole subtree, as its children are
    // not seen either.
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    // An item that is unnamed, empty or outside the window is only left out itself. Its children
    // are still walked, since a child may lie beyond its parent's bounds. Partly inside is enough
    // to be listed.
    if (!item->objectName().isEmpty() && item->width() > 0 && item->height() > 0
        && item->mapRectToScene(item->boundingRect()).intersects(windowRect)) {
        QJsonObject entry{{QStringLiteral("objectName"), item->objectName()}};
        for (const char *property : {"text", "name", "title"}) {
            // An item without such a property gives an invalid value, and one of another type,
            // such as a number, is skipped: only strings are written.
            const QVariant value = item->property(property);
            if (value.metaType().id() == QMetaType::QString)
                entry.insert(QLatin1String(property), value.toString());
        }
        out.append(entry);
    }
    for (QQuickItem *child : item->childItems())
        collect(child, windowRect, out);
}

} // namespace

VisibleItemsProbe::VisibleItemsProbe(QQuickWindow *window, QString path, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_path(std::move(path))
{
    m_coalesce.setSingleShot(true);
    m_coalesce.setInterval(200);
    connect(&m_coalesce, &QTimer::timeout, this, &VisibleItemsProbe::write);
    // The frame may be swapped on the render thread; the write happens here.
    connect(window, &QQuickWindow::frameSwapped, this, [this] {
        // A running timer is not restarted, or a steady animation would put the write off for
        // ever. Frames at 0, 16 and 32 ms lead to one write at about 200 ms, showing the window as
        // it is then.
        if (!m_coalesce.isActive())
            m_coalesce.start();
    }, Qt::QueuedConnection);
}

QByteArray VisibleItemsProbe::describe(QQuickWindow *window)
{
    QJsonArray items;
    // Scene coordinates start at the window's top left corner, so this rectangle compares directly
    // with the mapped items.
    const QRectF windowRect(0, 0, window->width(), window->height());
    collect(window->contentItem(), windowRect, items);
    return QJsonDocument(items).toJson(QJsonDocument::Indented);
}

bool VisibleItemsProbe::writeOnce(QQuickWindow *window, const QString &path)
{
    // A returned value is the error text; an empty optional means the file was replaced.
    if (const auto error = AtomicFile::replace(path, describe(window))) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(path), qPrintable(*error));
        return false;
    }
    return true;
}

void VisibleItemsProbe::write()
{
    // The window may be destroyed while the timer runs, which clears the pointer. A failed write
    // is already reported on stderr, and a later frame brings a new attempt.
    if (m_window)
        static_cast<void>(writeOnce(m_window, m_path));
}
