/*
 * Turns colour names and an appearance into QColor values from one constant table with a row per
 * named colour. Three lookups scan the same rows from the top: by enumerator, by asset-catalogue
 * name and by property name. The first two share the step that takes the light or dark column; the
 * third yields an enumerator that can be passed to the first.
 */
#include "Theme/NamedColor.h"

#include <array>

namespace NamedColors {

namespace {

struct Entry {
    NamedColor color;
    const char *name;
    const char *assetName; // nullptr for system colours
    // Both values are 0xAARRGGBB, with the opacity in the top byte: 0x993C3C43 has alpha 0x99,
    // which is 153 of 255, or 0.6.
    QRgb light;
    QRgb dark;
};

// Light and dark values of the phone platform's semantic colours, and our own
// brand colours for the asset catalogue.
constexpr std::array table{
    Entry{NamedColor::label, "label", nullptr, 0xFF000000, 0xFFFFFFFF},
    Entry{NamedColor::secondaryLabel, "secondaryLabel", nullptr, 0x993C3C43, 0x99EBEBF5},
    Entry{NamedColor::tertiaryLabel, "tertiaryLabel", nullptr, 0x4D3C3C43, 0x4DEBEBF5},
    Entry{NamedColor::separator, "separator", nullptr, 0x4A3C3C43, 0x99545458},
    Entry{NamedColor::systemBackground, "systemBackground", nullptr, 0xFFFFFFFF, 0xFF000000},
    Entry{NamedColor::systemGroupedBackground, "systemGroupedBackground", nullptr, 0xFFF2F2F7, 0xFF000000},
    Entry{NamedColor::secondarySystemGroupedBackground, "secondarySystemGroupedBackground", nullptr,
          0xFFFFFFFF, 0xFF1C1C1E},
    Entry{NamedColor::tertiarySystemGroupedBackground, "tertiarySystemGroupedBackground", nullptr,
          0xFFF2F2F7, 0xFF2C2C2E},
    Entry{NamedColor::systemGray, "systemGray", nullptr, 0xFF8E8E93, 0xFF8E8E93},
    Entry{NamedColor::systemGray2, "systemGray2", nullptr, 0xFFAEAEB2, 0xFF636366},
    Entry{NamedColor::systemGray3, "systemGray3", nullptr, 0xFFC7C7CC, 0xFF48484A},
    Entry{NamedColor::systemGray4, "systemGray4", nullptr, 0xFFD1D1D6, 0xFF3A3A3C},
    Entry{NamedColor::systemGray5, "systemGray5", nullptr, 0xFFE5E5EA, 0xFF2C2C2E},
    Entry{NamedColor::systemGray6, "systemGray6", nullptr, 0xFFF2F2F7, 0xFF1C1C1E},
    Entry{NamedColor::systemRed, "systemRed", nullptr, 0xFFFF3B30, 0xFFFF453A},
    Entry{NamedColor::systemOrange, "systemOrange", nullptr, 0xFFFF9500, 0xFFFF9F0A},
    Entry{NamedColor::systemYellow, "systemYellow", nullptr, 0xFFFFCC00, 0xFFFFD60A},
    Entry{NamedColor::systemGreen, "systemGreen", nullptr, 0xFF34C759, 0xFF30D158},
    Entry{NamedColor::systemBlue, "systemBlue", nullptr, 0xFF007AFF, 0xFF0A84FF},
    Entry{NamedColor::accentColor, "accent", "AccentColor", 0xFFE0663A, 0xFFF07B50},
    Entry{NamedColor::accentColorLight, "accentLight", "AccentColorLight", 0xFFF5B79B, 0xFFB4583A},
    Entry{NamedColor::appSplashBackground, "splashBackground", "AppSplashBackground", 0xFFFFF4EC,
          0xFF1E1713},
};

QColor pick(const Entry &entry, Appearance appearance)
{
    // fromRgba keeps the alpha byte; constructing a QColor directly from a QRgb would ignore it
    // and make the translucent labels opaque.
    return QColor::fromRgba(appearance == Appearance::dark ? entry.dark : entry.light);
}

} // namespace

QColor value(NamedColor color, Appearance appearance)
{
    for (const Entry &entry : table) {
        if (entry.color == color)
            return pick(entry, appearance);
    }
    // An enumerator without a row still compiles. Builds with assertions stop here; others return
    // an invalid colour.
    Q_ASSERT_X(false, "NamedColors::value", "colour missing from the table");
    return {};
}

[[nodiscard]] std::optional<QColor> asset(const QString &name, Appearance appearance)
{
    for (const Entry &entry : table) {
        // The null test is needed because a QLatin1String made from nullptr is empty and would
        // equal an empty name, which would then get the first system colour.
        if (entry.assetName && name == QLatin1String(entry.assetName))
            return pick(entry, appearance);
    }
    return std::nullopt;
}

[[nodiscard]] std::optional<NamedColor> fromName(const QString &name)
{
    for (const Entry &entry : table) {
        // Case matters, and brand colours have names unlike their enumerators: "accent" finds
        // accentColor, "accentColor" finds nothing.
        if (name == QLatin1String(entry.name))
            return entry.color;
    }
    return std::nullopt;
}

} // namespace NamedColors
