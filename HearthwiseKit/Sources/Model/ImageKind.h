#pragma once

#include "Model/RawValueEnum.h"

struct ImageKindCases
{
    enum Value { thumbnail, ingredient, instruction };
};

// The kind of a picture the store keeps for a recipe; coded as its raw value.
// Not the picture of a category: that is RecipeCategory::ImageKind.
// Raw values are exact and case-sensitive: "Thumbnail" is nothing.
class ImageKind : public RawValueEnum<ImageKind, ImageKindCases>
{
public:
    using RawValueEnum::RawValueEnum;

    static constexpr RawValueCase<Value> rawValueTable[] = {
        {thumbnail, "thumbnail"},
        {ingredient, "ingredient"},
        {instruction, "instruction"},
    };
};
