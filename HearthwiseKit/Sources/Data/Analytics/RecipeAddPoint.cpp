#include "Data/Analytics/RecipeAddPoint.h"

#include "Model/RawValueLookup.h"
#include "Utilities/StringExtensions.h"

QList<RecipeAddPoint> RecipeAddPoint::allCases()
{
    return {unknown, featuredToolbarAddRecipe, shareExtension, discoverFeedMenu, discoverDetailTop, discoverDetailBanner, discoverDetailBottom, discoverWebpageBanner, recipeView};
}

std::optional<RecipeAddPoint> RecipeAddPoint::fromRawValue(const QString &rawValue)
{
    return RawValueLookup::find<RecipeAddPoint>(rawValue);
}

QString RecipeAddPoint::rawValue() const
{
    switch (m_value) {
    case unknown: return QStringLiteral("unknown");
    case featuredToolbarAddRecipe: return QStringLiteral("featuredToolbarAddRecipe");
    case shareExtension: return QStringLiteral("shareExtension");
    case discoverFeedMenu: return QStringLiteral("discoverFeedMenu");
    case discoverDetailTop: return QStringLiteral("discoverDetailTop");
    case discoverDetailBanner: return QStringLiteral("discoverDetailBanner");
    case discoverDetailBottom: return QStringLiteral("discoverDetailBottom");
    case discoverWebpageBanner: return QStringLiteral("discoverWebpageBanner");
    case recipeView: return QStringLiteral("recipeView");
    }
    return QString();
}

QString RecipeAddPoint::analyticParam() const
{
    return camelCaseToSnakeCase(rawValue());
}
