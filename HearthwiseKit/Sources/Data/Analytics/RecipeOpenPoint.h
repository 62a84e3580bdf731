#pragma once

#include "Model/RawValueEnum.h"

struct RecipeOpenPointCases
{
    enum Value { unknown, userCategory, recentlyAdded, uncategorized, allRecipes, favorites, appSearch, categoryWidget, spotlightSearch };
};

// Where in the app a recipe was opened from. The raw value (the case name) travels in deep
// links; analyticParam() is the snake-case text sent as an analytics parameter value.
class RecipeOpenPoint : public RawValueEnum<RecipeOpenPoint, RecipeOpenPointCases>
{
public:
    using RawValueEnum::RawValueEnum;

    static constexpr RawValueCase<Value> rawValueTable[] = {
        {unknown, "unknown"},
        {userCategory, "userCategory"},
        {recentlyAdded, "recentlyAdded"},
        {uncategorized, "uncategorized"},
        {allRecipes, "allRecipes"},
        {favorites, "favorites"},
        {appSearch, "appSearch"},
        {categoryWidget, "categoryWidget"},
        {spotlightSearch, "spotlightSearch"},
    };

    QString analyticParam() const;
};
