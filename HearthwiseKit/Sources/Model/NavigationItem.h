#pragma once

#include "Model/RawValueEnum.h"

struct NavigationItemCases
{
    enum Value { featured, discover, all, favorite, search };
};

// The main navigation items (tabs) of the app; the raw value is the case name
// and is what a deep link's "tab" carries.
class NavigationItem : public RawValueEnum<NavigationItem, NavigationItemCases>
{
public:
    using RawValueEnum::RawValueEnum;

    static constexpr RawValueCase<Value> rawValueTable[] = {
        {featured, "featured"},
        {discover, "discover"},
        {all, "all"},
        {favorite, "favorite"},
        {search, "search"},
    };
};
