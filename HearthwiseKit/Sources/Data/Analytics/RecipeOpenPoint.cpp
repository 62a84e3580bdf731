#include "Data/Analytics/RecipeOpenPoint.h"

#include "Model/RawValueLookup.h"
#include "Utilities/StringExtensions.h"

QList<RecipeOpenPoint> RecipeOpenPoint::allCases()
{
    return {unknown, userCategory, recentlyAdded, uncategorized, allRecipes, favorites, appSearch, categoryWidget, spotlightSearch};
}

std::optional<RecipeOpenPoint> RecipeOpenPoint::fromRawValue(const QString &rawValue)
{
    return RawValueLookup::find<RecipeOpenPoint>(rawValue);
}

QString RecipeOpenPoint::rawValue() const
{
    switch (m_value) {
    case unknown: return QStringLiteral("unknown");
    case userCategory: return QStringLiteral("userCategory");
    case recentlyAdded: return QStringLiteral("recentlyAdded");
    case uncategorized: return QStringLiteral("uncategorized");
    case allRecipes: return QStringLiteral("allRecipes");
    case favorites: return QStringLiteral("favorites");
    case appSearch: return QStringLiteral("appSearch");
    case categoryWidget: return QStringLiteral("categoryWidget");
    case spotlightSearch: return QStringLiteral("spotlightSearch");
    }
    return QString();
}

QString RecipeOpenPoint::analyticParam() const
{
    return camelCaseToSnakeCase(rawValue());
}
