#pragma once

#include <QLatin1String>

// The query keys of a deep link into the app, shared by every program that
// writes or reads one. Case-sensitive, compared as whole texts. Constant data,
// so they are usable from any static initialiser.
struct Deeplink
{
    Deeplink() = delete;

    static constexpr QLatin1String tab{"tab"};               // a NavigationItem raw value
    static constexpr QLatin1String categoryID{"categoryID"}; // a category UUID text
    static constexpr QLatin1String categoryOpenPoint{"categoryOpenPoint"};
    static constexpr QLatin1String recipeID{"recipeID"};     // a recipe UUID text
    static constexpr QLatin1String recipeStep{"recipeStep"}; // a step number, decimal
    static constexpr QLatin1String recipeOpenPoint{"recipeOpenPoint"};
};
