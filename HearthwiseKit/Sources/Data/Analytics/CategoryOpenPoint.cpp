#include "Data/Analytics/CategoryOpenPoint.h"

#include "Model/RawValueLookup.h"
#include "Utilities/StringExtensions.h"

QList<CategoryOpenPoint> CategoryOpenPoint::allCases()
{
    return {unknown, featured, appSearch, categoryWidget, spotlightSearch};
}

std::optional<CategoryOpenPoint> CategoryOpenPoint::fromRawValue(const QString &rawValue)
{
    return RawValueLookup::find<CategoryOpenPoint>(rawValue);
}

QString CategoryOpenPoint::rawValue() const
{
    switch (m_value) {
    case unknown: return QStringLiteral("unknown");
    case featured: return QStringLiteral("featured");
    case appSearch: return QStringLiteral("appSearch");
    case categoryWidget: return QStringLiteral("categoryWidget");
    case spotlightSearch: return QStringLiteral("spotlightSearch");
    }
    return QString();
}

QString CategoryOpenPoint::analyticParam() const
{
    return camelCaseToSnakeCase(rawValue());
}
