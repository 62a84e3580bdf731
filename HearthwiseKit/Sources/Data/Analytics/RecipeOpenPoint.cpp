/*
 * Derives the analytics text from the case name: recentlyAdded gives recently_added.
 */
#include "Data/Analytics/RecipeOpenPoint.h"

#include "Utilities/StringExtensions.h"

QString RecipeOpenPoint::analyticParam() const
{
    return camelCaseToSnakeCase(rawValue());
}
