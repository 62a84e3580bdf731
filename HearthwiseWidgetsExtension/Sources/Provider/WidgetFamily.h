#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <optional>

namespace Widgets {

// The five sizes the category widget comes in.
enum class WidgetFamily { systemSmall, systemMedium, systemLarge, systemExtraLarge, accessoryRectangular };

struct WidgetFamilyInfo
{
    WidgetFamily family;
    const char *rawValue;   // "systemSmall"
    const char *shortName;  // "small", as the host's command line names it
    int recipeCount;        // how many recipes the family shows
    QSize pointSize;        // the widget's size on screen, in points
};

// Every family, in the order the widget declares them.
const QList<WidgetFamilyInfo> &widgetFamilies();
const WidgetFamilyInfo &info(WidgetFamily family);
std::optional<WidgetFamily> familyFromName(const QString &name); // raw value or short name

int recipeCount(WidgetFamily family);
// Only the large and extra large families show pictures.
bool showsImages(WidgetFamily family);

} // namespace Widgets
