#pragma once

#include "Model/FetchRequest.h"
#include "Model/QueryPredicate.h"
#include "Model/Sort.h"

#include <QString>
#include <QStringList>

#include <optional>

class JsonReader;
class JsonWriter;

// The rules of a smart category: an optional limit, an optional order and an
// optional set of up to four conditions joined by one logical operator. Stored
// as JSON with the category; nsFetchRequest() turns it into a store query.
class CategoryPredicate
{
public:
    struct Filters
    {
        // A condition on ingredient texts; texts match as substrings of an
        // ingredient line, ignoring letter case and diacritics.
        struct Ingredients
        {
            enum class Case { any, all, not_ };
            Case kind = Case::any;
            QStringList texts;

            static Ingredients any(QStringList texts) { return {Case::any, std::move(texts)}; }
            static Ingredients all(QStringList texts) { return {Case::all, std::move(texts)}; }
            static Ingredients not_(QStringList texts) { return {Case::not_, std::move(texts)}; }

            bool operator==(const Ingredients &) const = default;
        };

        // A condition on the categories a recipe is filed in. Only `some` carries
        // its own compound (0 in none, 1 in all, 2 in at least one of the listed
        // categories) and the category identifiers as UUID texts; an entry that
        // is no UUID text stays in the list and matches no category.
        struct Categories
        {
            enum class Case { any, some, no };
            Case kind = Case::any;
            quint64 compoundRawValue = 0;
            QStringList categoryIDList;

            static Categories any() { return {Case::any, 0, {}}; }
            static Categories some(quint64 compoundRawValue, QStringList categoryIDList)
            {
                return {Case::some, compoundRawValue, std::move(categoryIDList)};
            }
            static Categories no() { return {Case::no, 0, {}}; }

            bool operator==(const Categories &) const = default;
        };

        // A condition on the cooking time in seconds. `value` is the payload of
        // equal, notEqual, from and to; `lower` and `upper` that of interval.
        struct CookTime
        {
            enum class Case { equal, notEqual, from, to, interval, no };
            Case kind = Case::no;
            double value = 0;
            double lower = 0;
            double upper = 0;

            static CookTime equal(double x) { return {Case::equal, x, 0, 0}; }
            static CookTime notEqual(double x) { return {Case::notEqual, x, 0, 0}; }
            static CookTime from(double x) { return {Case::from, x, 0, 0}; }
            static CookTime to(double x) { return {Case::to, x, 0, 0}; }
            // A closed range; `lower` must not be above `upper`.
            static CookTime interval(double lower, double upper) { return {Case::interval, 0, lower, upper}; }
            static CookTime no() { return {Case::no, 0, 0, 0}; }

            bool operator==(const CookTime &) const = default;
        };

        // 0 not, 1 and, 2 or (QueryPredicate::CompoundType); kept as read.
        quint64 compoundRawValue = 1;
        std::optional<bool> isFavorite;
        std::optional<Ingredients> ingredients;
        std::optional<Categories> categories;
        std::optional<CookTime> cookTime;

        // One condition per present member, in member order, joined by the compound.
        QueryPredicate nsPredicate() const;

        void encode(JsonWriter &writer) const;
        static Filters decode(const JsonReader &reader);

        bool operator==(const Filters &) const = default;
    };

    // Nothing set: every recipe, unordered, unlimited.
    CategoryPredicate() = default;
    // The filter set is always made, also when every condition is absent.
    CategoryPredicate(std::optional<qint64> limit, std::optional<Sort> sort, QueryPredicate::CompoundType compound,
                      std::optional<bool> isFavorite = std::nullopt,
                      std::optional<Filters::Ingredients> ingredients = std::nullopt,
                      std::optional<Filters::Categories> categories = std::nullopt,
                      std::optional<Filters::CookTime> cookTime = std::nullopt);

    // No limit, no sort, an and-joined filter set without conditions.
    static const CategoryPredicate &placeholder();

    std::optional<qint64> limit;
    std::optional<Sort> sort;
    std::optional<Filters> filters;

    // The store query of these rules: predicate from the filters (none without
    // filters), fetch limit from a positive limit, and the one sort descriptor.
    FetchRequest nsFetchRequest() const;

    // The compact JSON text; empty for rules that cannot be coded (a cooking
    // time that is not finite). Use JsonCoding::encode to learn the error.
    QString toJSON() const;

    void encode(JsonWriter &writer) const;
    static CategoryPredicate decode(const JsonReader &reader);

    bool operator==(const CategoryPredicate &) const = default;
};

size_t qHash(const CategoryPredicate &predicate, size_t seed = 0);
