#pragma once

#include <QString>
#include <QUuid>

class RecipeCategory;

namespace Widgets {

// The app links a widget opens. Built from a category id and a recipe id only, so
// they never need escaping and always parse.
namespace WidgetLinks {

QString categoryURL(const RecipeCategory &category);
QString recipeURL(const RecipeCategory &category, const QUuid &recipeId);

} // namespace WidgetLinks
} // namespace Widgets
