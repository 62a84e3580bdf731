/*
 * Turns a timeline entry into plain texts, links and picture addresses that QML can bind to.
 * setEntry() rebuilds all of them, gives the pictures to the image provider and then emits a
 * single change signal. In the other direction, activate() and configure() only pass the user's
 * actions on as signals.
 */
#include "WidgetEntryObject.h"

#include "WidgetImageProvider.h"

#include "Coding/UuidText.h"
#include "Localization/L10n.h"
#include "Provider/WidgetLinks.h"

#include <QUuid>

namespace Widgets {

WidgetEntryObject::WidgetEntryObject(WidgetFamily family, WidgetImageProvider *images, QObject *parent)
    : QObject(parent), m_family(family), m_images(images), m_imageSpace(UuidText::toText(QUuid::createUuid()))
{
}

QString WidgetEntryObject::family() const
{
    return QLatin1String(info(m_family).rawValue);
}

void WidgetEntryObject::setEntry(const CategoryRecipesEntry &entry)
{
    // A new generation gives every picture a new address, so no view shows a stale one.
    const QString space = m_imageSpace + QLatin1Char('-') + QString::number(++m_generation);
    QList<QImage> images;
    m_recipes.clear();
    for (const RecipeViewModel &recipe : entry.recipes) {
        QString address;
        if (recipe.image) {
            // The number is the picture's place in the images list, not the recipe's: if the
            // second of three recipes has no picture, the third gets "/1". It must be read before
            // the append.
            address = QStringLiteral("image://widget/") + space + QLatin1Char('/') + QString::number(images.size());
            images.append(*recipe.image);
        }
        m_recipes.append(QVariantMap{
            {QStringLiteral("id"), UuidText::toText(recipe.id)},
            {QStringLiteral("name"), recipe.name},
            {QStringLiteral("url"), entry.category ? WidgetLinks::recipeURL(*entry.category, recipe.id) : QString()},
            {QStringLiteral("image"), address},
        });
    }
    // The provider has to hold the new pictures before entryChanged makes views ask for the new
    // addresses. It also drops the previous generation of this object's space.
    if (m_images)
        m_images->replace(m_imageSpace, space, images);
    if (entry.category) {
        m_headerText = entry.category->name;
        m_emptyText = L10n::Localizable::RecipeList::noRecipes();
        m_categoryURL = WidgetLinks::categoryURL(*entry.category);
    } else {
        // Never placeholder recipes for a category that cannot be shown: say so instead.
        m_headerText = L10n::Localizable::Widgets::RecipeCategory::title();
        m_emptyText = L10n::Localizable::Widgets::RecipeCategory::unavailable();
        m_categoryURL.clear();
    }
    emit entryChanged();
}

void WidgetEntryObject::activate(const QString &link)
{
    emit activated(link);
}

void WidgetEntryObject::configure()
{
    emit configureRequested();
}

} // namespace Widgets
