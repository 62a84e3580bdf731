#pragma once

#include "RecipeViewModel.h"

#include "Model/RecipeCategory.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace Widgets {

// What one widget shows at one time: a category and its first recipes. An entry
// without a category says that the widget's category cannot be shown (never chosen,
// deleted, or not readable); it shows no recipes then.
struct CategoryRecipesEntry
{
    QDateTime date;
    std::optional<RecipeCategory> category;
    QList<RecipeViewModel> recipes;
};

} // namespace Widgets
