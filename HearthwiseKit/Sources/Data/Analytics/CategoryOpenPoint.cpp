/*
 * Derives the reported text from the raw value, so changing a raw value also changes the
 * analytics.
 */
#include "Data/Analytics/CategoryOpenPoint.h"

#include "Utilities/StringExtensions.h"

QString CategoryOpenPoint::analyticParam() const
{
    return camelCaseToSnakeCase(rawValue());
}
