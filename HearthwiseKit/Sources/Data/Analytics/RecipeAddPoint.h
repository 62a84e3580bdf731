#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

// Where in the app a recipe was added from. The raw value (the case name) travels in deep
// links; analyticParam() is the snake-case text sent as an analytics parameter value.
class RecipeAddPoint
{
public:
    enum Value { unknown, featuredToolbarAddRecipe, shareExtension, discoverFeedMenu, discoverDetailTop, discoverDetailBanner, discoverDetailBottom, discoverWebpageBanner, recipeView };

    constexpr RecipeAddPoint(Value value) : m_value(value) {}
    constexpr Value value() const { return m_value; }
    constexpr operator Value() const { return m_value; }

    static QList<RecipeAddPoint> allCases(); // in declaration order
    // Exact and case-sensitive.
    static std::optional<RecipeAddPoint> fromRawValue(const QString &rawValue);

    QString rawValue() const;
    QString analyticParam() const;

private:
    Value m_value;
};

inline size_t qHash(RecipeAddPoint point, size_t seed = 0)
{
    return qHash(int(point.value()), seed);
}
