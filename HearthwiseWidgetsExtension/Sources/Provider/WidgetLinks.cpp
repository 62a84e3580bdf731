#include "WidgetLinks.h"

#include "Coding/UuidText.h"
#include "Model/RecipeCategory.h"

namespace Widgets::WidgetLinks {

namespace {

const QString openPoint = QStringLiteral("categoryWidget");

// The tab a category's links open; the static lists have tabs of their own.
QString tabFor(const RecipeCategory &category, const QString &otherwise)
{
    if (category.id == RecipeCategory::all().id)
        return QStringLiteral("all");
    if (category.id == RecipeCategory::favorite().id)
        return QStringLiteral("favorite");
    if (category.id == RecipeCategory::new_().id)
        return QStringLiteral("featured");
    return otherwise;
}

bool hasOwnTab(const RecipeCategory &category)
{
    return tabFor(category, {}).size() > 0;
}

} // namespace

QString categoryURL(const RecipeCategory &category)
{
    QString link = QStringLiteral("savoro://recipe?tab=") + tabFor(category, QStringLiteral("featured"));
    if (!hasOwnTab(category))
        link += QStringLiteral("&categoryID=") + UuidText::toText(category.id);
    return link + QStringLiteral("&categoryOpenPoint=") + openPoint;
}

QString recipeURL(const RecipeCategory &category, const QUuid &recipeId)
{
    // A recipe of a user category opens in the list of all recipes.
    return QStringLiteral("savoro://recipe?tab=") + tabFor(category, QStringLiteral("all"))
           + QStringLiteral("&recipeID=") + UuidText::toText(recipeId) + QStringLiteral("&categoryOpenPoint=")
           + openPoint + QStringLiteral("&recipeOpenPoint=") + openPoint;
}

} // namespace Widgets::WidgetLinks
