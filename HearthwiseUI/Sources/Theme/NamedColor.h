#pragma once

#include <QColor>
#include <QString>
#include <optional>

// The app's colour vocabulary: the semantic system colours the screens name and
// the colours of the app's asset catalogue, each with a light and a dark value.
// The table is constant, so it may be read from any thread.
enum class NamedColor {
    label,
    secondaryLabel,
    tertiaryLabel,
    separator,
    systemBackground,
    systemGroupedBackground,
    secondarySystemGroupedBackground,
    tertiarySystemGroupedBackground,
    systemGray,
    systemGray2,
    systemGray3,
    systemGray4,
    systemGray5,
    systemGray6,
    systemRed,
    systemOrange,
    systemYellow,
    systemGreen,
    systemBlue,
    // Asset-catalogue colours.
    accentColor,
    accentColorLight,
    appSplashBackground,
};

enum class Appearance { light, dark };

namespace NamedColors {

// The value of `color` in `appearance`.
QColor value(NamedColor color, Appearance appearance);

// The colour named `name` in the asset catalogue ("AccentColor",
// "AccentColorLight", "AppSplashBackground"); nothing for a name it lacks.
[[nodiscard]] std::optional<QColor> asset(const QString &name, Appearance appearance);

// Looks a colour up by its property name ("label", "systemGray4").
[[nodiscard]] std::optional<NamedColor> fromName(const QString &name);

} // namespace NamedColors
