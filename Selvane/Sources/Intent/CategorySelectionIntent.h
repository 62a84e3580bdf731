#pragma once

#include "Category.h"

#include <optional>

// The widget's configuration: the one category it shows, absent until the user chose.
struct CategorySelectionIntent
{
    std::optional<Category> category;

    static CategorySelectionIntent intent(const RecipeCategory &recipeCategory)
    {
        return CategorySelectionIntent{Category::intentCategory(recipeCategory)};
    }
};
