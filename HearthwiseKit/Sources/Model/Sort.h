#pragma once

#include "Model/SortDescriptor.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

class JsonReader;
class JsonWriter;

// The order of a recipe list: which recipe attribute and which direction. Part
// of a smart category's rules and remembered per list; coded as
// {"kind":"created","ascending":false}.
class Sort
{
public:
    // The attribute to order by. Its raw value is the coded and stored form and
    // never changes; the sort key is the store attribute it orders by.
    class Kind
    {
    public:
        enum Value { name, created, openCount, cookingTime, opened };

        constexpr Kind(Value value) : m_value(value) {}
        constexpr Value value() const { return m_value; }
        constexpr operator Value() const { return m_value; }

        // In menu order: name, created, openCount, cookingTime, opened.
        static QList<Kind> allCases();
        // Exact, case-sensitive; "open_count" is openCount, "openCount" is nothing.
        static std::optional<Kind> fromRawValue(const QString &rawValue);

        QString rawValue() const; // "name", "created", "open_count", "cooking_time", "opened"
        QString id() const { return rawValue(); }
        QString sortKey() const;  // "name", "created", "openCount", "cookingTime", "opened"
        // The localised menu text ("RecipeList.Sort.Name", ...). Named so because
        // `name` is already the case.
        QString displayName() const;
        bool isDefaultAscending() const { return m_value == name; }

        void encode(JsonWriter &writer) const;
        static Kind decode(const JsonReader &reader);

    private:
        Value m_value;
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

inline size_t qHash(Sort::Kind kind, size_t seed = 0)
{
    return qHash(kind.rawValue(), seed);
}
