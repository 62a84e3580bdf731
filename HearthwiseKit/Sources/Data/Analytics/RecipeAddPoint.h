#pragma once

#include "Model/RawValueEnum.h"

struct RecipeAddPointCases
{
    enum Value { unknown, featuredToolbarAddRecipe, shareExtension, discoverFeedMenu, discoverDetailTop, discoverDetailBanner, discoverDetailBottom, discoverWebpageBanner, recipeView };
};

// Where in the app a recipe was added from. The raw value (the case name) travels in deep
// links; analyticParam() is the snake-case text sent as an analytics parameter value.
class RecipeAddPoint : public RawValueEnum<RecipeAddPoint, RecipeAddPointCases>
{
public:
    using RawValueEnum::RawValueEnum;

    static constexpr RawValueCase<Value> rawValueTable[] = {
        {unknown, "unknown"},
        {featuredToolbarAddRecipe, "featuredToolbarAddRecipe"},
        {shareExtension, "shareExtension"},
        {discoverFeedMenu, "discoverFeedMenu"},
        {discoverDetailTop, "discoverDetailTop"},
        {discoverDetailBanner, "discoverDetailBanner"},
        {discoverDetailBottom, "discoverDetailBottom"},
        {discoverWebpageBanner, "discoverWebpageBanner"},
        {recipeView, "recipeView"},
    };

    QString analyticParam() const;
};
