#pragma once

#include "Model/RawValueEnum.h"

struct AppTargetCases
{
    enum Value { app, shareExtension, intentExtension, widgetExtension, tests };
};

// Which program runs the kit. Its raw value names the program in the store: the
// transaction author and the prefix of its context names.
class AppTarget : public RawValueEnum<AppTarget, AppTargetCases>
{
public:
    using RawValueEnum::RawValueEnum;

    static constexpr RawValueCase<Value> rawValueTable[] = {
        {app, "app"},
        {shareExtension, "shareExtension"},
        {intentExtension, "intentExtension"},
        {widgetExtension, "widgetExtension"},
        {tests, "tests"},
    };
};
