#pragma once

#include "Provider/CategoryRecipesEntry.h"
#include "Provider/WidgetFamily.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace Widgets {

class WidgetImageProvider;

// One entry as the layouts read it: the texts, links and picture addresses of the
// category and its recipes. Rebuilt for every entry; a tap comes back as activated().
class WidgetEntryObject : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(WidgetEntry)
    QML_UNCREATABLE("made by the widget host")
    Q_PROPERTY(QString family READ family NOTIFY entryChanged)
    Q_PROPERTY(QString headerText READ headerText NOTIFY entryChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY entryChanged)
    Q_PROPERTY(QString categoryURL READ categoryURL NOTIFY entryChanged)
    // Each: {"id", "name", "url", "image"} (image: an address, empty when none).
    Q_PROPERTY(QVariantList recipes READ recipes NOTIFY entryChanged)

public:
    WidgetEntryObject(WidgetFamily family, WidgetImageProvider *images, QObject *parent = nullptr);

    void setEntry(const CategoryRecipesEntry &entry);

    QString family() const;
    QString headerText() const { return m_headerText; }
    QString emptyText() const { return m_emptyText; }
    QString categoryURL() const { return m_categoryURL; }
    QVariantList recipes() const { return m_recipes; }

    // A tap: the link to open, empty for "open the app".
    Q_INVOKABLE void activate(const QString &link);
    // A right click: the user wants to choose the widget's category.
    Q_INVOKABLE void configure();

signals:
    void entryChanged();
    void activated(const QString &link);
    void configureRequested();

private:
    WidgetFamily m_family;
    WidgetImageProvider *m_images;
    QString m_imageSpace;
    int m_generation = 0;
    QString m_headerText;
    QString m_emptyText;
    QString m_categoryURL;
    QVariantList m_recipes;
};

} // namespace Widgets
