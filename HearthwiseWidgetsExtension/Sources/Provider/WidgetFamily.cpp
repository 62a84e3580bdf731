/*
 * Holds the table of widget families and answers questions about a family by searching it. Names,
 * recipe counts and sizes come from the table, while the choice of families with pictures is made
 * separately in showsImages.
 */
#include "WidgetFamily.h"

namespace Widgets {

// Built at the first call and kept until the process ends, so the references that info() returns
// stay valid.
const QList<WidgetFamilyInfo> &widgetFamilies()
{
    // Point sizes of a phone's widget grid (the extra large one of a tablet's).
    static const QList<WidgetFamilyInfo> families{
        {WidgetFamily::systemSmall, "systemSmall", "small", 3, QSize(170, 170)},
        {WidgetFamily::systemMedium, "systemMedium", "medium", 3, QSize(364, 170)},
        {WidgetFamily::systemLarge, "systemLarge", "large", 6, QSize(364, 382)},
        {WidgetFamily::systemExtraLarge, "systemExtraLarge", "extraLarge", 10, QSize(715, 338)},
        {WidgetFamily::accessoryRectangular, "accessoryRectangular", "accessoryRectangular", 3, QSize(172, 76)},
    };
    return families;
}

const WidgetFamilyInfo &info(WidgetFamily family)
{
    for (const WidgetFamilyInfo &entry : widgetFamilies()) {
        if (entry.family == family)
            return entry;
    }
    // Every enumerator needs a row in the table: reaching this point is undefined behaviour.
    Q_UNREACHABLE();
}

std::optional<WidgetFamily> familyFromName(const QString &name)
{
    for (const WidgetFamilyInfo &entry : widgetFamilies()) {
        // Matching is exact and case-sensitive: "large" and "systemLarge" both give systemLarge,
        // "Large" gives nothing.
        if (name == QLatin1String(entry.rawValue) || name == QLatin1String(entry.shortName))
            return entry.family;
    }
    return std::nullopt;
}

int recipeCount(WidgetFamily family)
{
    return info(family).recipeCount;
}

bool showsImages(WidgetFamily family)
{
    return family == WidgetFamily::systemLarge || family == WidgetFamily::systemExtraLarge;
}

} // namespace Widgets
