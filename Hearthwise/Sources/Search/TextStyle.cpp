/*
 * Builds the two styles, each with a fixed key, so that setting one again replaces it, and a
 * wrapper for text that is already escaped.
 */
#include "Search/TextStyle.h"

TextStyle TextStyle::foregroundColor(const QColor &color)
{
    // #AARRGGBB keeps the colour's opacity; the name is machine text, never localised.
    const QString name = color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
    // The name is captured by value because the function outlives this call.
    return TextStyle{QStringLiteral("TextStyleForegroundColor"), name,
        [name](const QString &piece) { return QStringLiteral("<font color=\"") + name + QStringLiteral("\">") + piece + QStringLiteral("</font>"); }};
}

TextStyle TextStyle::bold()
{
    return TextStyle{QStringLiteral("TextStyleBold"), QStringLiteral("bold"),
        [](const QString &piece) { return QStringLiteral("<b>") + piece + QStringLiteral("</b>"); }};
}
