/*
 * Derives the reported text from the raw value, so changing a raw value also changes the
 * analytics.
 */
#include "Data/Analytics/RecipeAddPoint.h"

#include "Utilities/StringExtensions.h"

QString RecipeAddPoint::analyticParam() const
{
    return camelCaseToSnakeCase(rawValue());
}
