#pragma once

#include "Model/RawValueEnum.h"
#include "Model/SortDescriptor.h"

// The order of a recipe list: which recipe attribute and which direction. Part
// of a smart category's rules and remembered per list; coded as
// {"kind":"created","ascending":false}.
class Sort
{
public:
    struct KindCases
    {
        enum Value { name, created, openCount, cookingTime, opened };
    };

    // The attribute to order by. Its raw value is the coded and stored form and
    // never changes ("open_count" is openCount, "openCount" is nothing); the sort
    // key is the store attribute it orders by. Cases in menu order.
    class Kind : public RawValueEnum<Kind, KindCases>
    {
    public:
        using RawValueEnum::RawValueEnum;

        static constexpr RawValueCase<Value> rawValueTable[] = {
            {name, "name"},
            {created, "created"},
            {openCount, "open_count"},
            {cookingTime, "cooking_time"},
            {opened, "opened"},
        };

        QString id() const { return rawValue(); }
        QString sortKey() const;  // "name", "created", "openCount", "cookingTime", "opened"
        // The localised menu text ("RecipeList.Sort.Name", ...). Named so because
        // `name` is already the case.
        QString displayName() const;
        bool isDefaultAscending() const { return value() == name; }
    };

    Sort(Kind kind, bool ascending) : kind(kind), ascending(ascending) {}

    // The single descriptor a recipe query is ordered by.
    SortDescriptor sortDescriptor() const { return {kind.sortKey(), ascending}; }

    void encode(JsonWriter &writer) const;
    static Sort decode(const JsonReader &reader);

    bool operator==(const Sort &other) const
    {
        return kind.value() == other.kind.value() && ascending == other.ascending;
    }

    Kind kind;
    bool ascending;
};

// Only the kind: two orders that differ in direction are unequal but hash alike.
inline size_t qHash(const Sort &sort, size_t seed = 0)
{
    return qHash(sort.kind.rawValue(), seed);
}
