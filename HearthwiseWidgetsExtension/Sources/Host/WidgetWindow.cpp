/*
 * Ties one widget's window, its entry object and its QML layouts together. The constructor builds
 * all three at the family's fixed size; after that, show() changes only the entry, which the
 * layouts read through their "entry" property.
 */
#include "WidgetWindow.h"

#include "WidgetEntryObject.h"

#include "Logging/ProgramLoggers.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace Widgets {

WidgetWindow::WidgetWindow(QQmlEngine &engine, WidgetImageProvider *images, WidgetFamily family, QObject *parent)
    : QObject(parent), m_family(family), m_window(std::make_unique<QQuickWindow>()),
      m_entry(new WidgetEntryObject(family, images, this))
{
    const QSize size = info(family).pointSize;
    m_window->setFlags(Qt::FramelessWindowHint | Qt::Tool);
    m_window->resize(size);
    m_window->setMinimumSize(size);
    m_window->setMaximumSize(size);
    m_window->setTitle(QLatin1String(info(family).rawValue));
    connect(m_entry, &WidgetEntryObject::activated, this, &WidgetWindow::linkActivated);

    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/HearthwiseWidgets/qml/CategoryRecipesView.qml")));
    // As an initial property, the entry is in place before the layouts' bindings are first
    // evaluated.
    QObject *object = component.createWithInitialProperties({{QStringLiteral("entry"), QVariant::fromValue(m_entry)}});
    m_root = qobject_cast<QQuickItem *>(object);
    // The cast is also null when the root was created but is not an item, so the object has to be
    // deleted here.
    if (!m_root) {
        delete object;
        ProgramLoggers::widget().error("Cannot load the widget layouts: " + component.errorString().toStdString(),
            Scrivano::Category::ui);
        return;
    }
    // The destructor deletes the root, so the QML garbage collector must not.
    QQmlEngine::setObjectOwnership(m_root, QQmlEngine::CppOwnership);
    m_root->setParentItem(m_window->contentItem());
    m_root->setSize(size);
}

WidgetWindow::~WidgetWindow()
{
    // Runs while the window and the entry still exist, as both are destroyed after this body.
    delete m_root;
}

void WidgetWindow::show(const CategoryRecipesEntry &entry)
{
    m_entry->setEntry(entry);
    m_window->show();
}

QImage WidgetWindow::grab()
{
    return m_window->grabWindow();
}

} // namespace Widgets
