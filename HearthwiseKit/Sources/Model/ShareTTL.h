#pragma once

#include "Model/RawValueEnum.h"

struct ShareTTLCases
{
    enum Value { day, week, month };
};

// The lifetime a user picks for a recipe's share link. The raw value travels in
// the share request; the model attaches no duration to it. Raw values are exact
// and case-sensitive: "Day" and "DAY" are nothing.
class ShareTTL : public RawValueEnum<ShareTTL, ShareTTLCases>
{
public:
    using RawValueEnum::RawValueEnum;

    static constexpr RawValueCase<Value> rawValueTable[] = {
        {day, "day"},
        {week, "week"},
        {month, "month"},
    };

    QString id() const { return rawValue(); }
    // The localised option text ("RecipeShare.TTL.Day", ...).
    QString title() const;
};
