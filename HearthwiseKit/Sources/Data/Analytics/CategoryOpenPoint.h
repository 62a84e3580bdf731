#pragma once

#include "Model/RawValueEnum.h"

struct CategoryOpenPointCases
{
    enum Value { unknown, featured, appSearch, categoryWidget, spotlightSearch };
};

// Where in the app a category was opened from. The raw value (the case name) travels in deep
// links; analyticParam() is the snake-case text sent as an analytics parameter value.
class CategoryOpenPoint : public RawValueEnum<CategoryOpenPoint, CategoryOpenPointCases>
{
public:
    using RawValueEnum::RawValueEnum;

    static constexpr RawValueCase<Value> rawValueTable[] = {
        {unknown, "unknown"},
        {featured, "featured"},
        {appSearch, "appSearch"},
        {categoryWidget, "categoryWidget"},
        {spotlightSearch, "spotlightSearch"},
    };

    QString analyticParam() const;
};
