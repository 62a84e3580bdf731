#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

// Where in the app a recipe was opened from. The raw value (the case name) travels in deep
// links; analyticParam() is the snake-case text sent as an analytics parameter value.
class RecipeOpenPoint
{
public:
    enum Value { unknown, userCategory, recentlyAdded, uncategorized, allRecipes, favorites, appSearch, categoryWidget, spotlightSearch };

    constexpr RecipeOpenPoint(Value value) : m_value(value) {}
    constexpr Value value() const { return m_value; }
    constexpr operator Value() const { return m_value; }

    static QList<RecipeOpenPoint> allCases(); // in declaration order
    // Exact and case-sensitive.
    static std::optional<RecipeOpenPoint> fromRawValue(const QString &rawValue);

    QString rawValue() const;
    QString analyticParam() const;

private:
    Value m_value;
};

inline size_t qHash(RecipeOpenPoint point, size_t seed = 0)
{
    return qHash(int(point.value()), seed);
}
