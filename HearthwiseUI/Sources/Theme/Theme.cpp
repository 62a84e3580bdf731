/*
 * Supplies QML with colours, fonts, asset URLs and corner outlines, mostly by passing requests on
 * to the colour table, the symbol provider and the corner shape. The only state is the current
 * appearance, which colour lookups read at each call, so switching it changes what they return
 * next. Fonts are built afresh for each read and do not depend on it.
 */
#include "Theme/Theme.h"

#include "Symbols/SystemImageProvider.h"
#include "Symbols/SystemSymbols.h"
#include "Theme/CornerRadiusShape.h"
#include "Theme/HexColor.h"

#include <QFile>
#include <QQmlEngine>
#include <cmath>

namespace {

QFont textStyle(int pixelSize, QFont::Weight weight = QFont::Normal)
{
    // The family is the application's default. Sizes are in pixels because a point size would vary
    // with the screen's DPI.
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

} // namespace

Theme::Theme(QObject *parent)
    : QObject(parent)
{
}

Theme *Theme::create(QQmlEngine *engine, QJSEngine *)
{
    // An engine that already has the provider keeps it, since adding another under the same id
    // would replace it. The engine owns the provider it is given.
    if (!engine->imageProvider(QLatin1String(SystemImageProvider::providerId)))
        engine->addImageProvider(QLatin1String(SystemImageProvider::providerId), new SystemImageProvider);
    return new Theme(nullptr);
}

void Theme::setDark(bool dark)
{
    const Appearance appearance = dark ? Appearance::dark : Appearance::light;
    if (appearance == m_appearance)
        return;
    // Stored before the signal, because bindings read the colours again while it is being emitted.
    m_appearance = appearance;
    emit appearanceChanged();
}

QFont Theme::largeTitle() const { return textStyle(34); }
QFont Theme::title() const { return textStyle(28); }
QFont Theme::title2() const { return textStyle(22); }
QFont Theme::title3() const { return textStyle(20); }
QFont Theme::headline() const { return textStyle(17, QFont::DemiBold); }
QFont Theme::body() const { return textStyle(17); }
QFont Theme::callout() const { return textStyle(16); }
QFont Theme::subheadline() const { return textStyle(15); }
QFont Theme::footnote() const { return textStyle(13); }
QFont Theme::caption() const { return textStyle(12); }
QFont Theme::caption2() const { return textStyle(11); }

QStringList Theme::symbolNames() const
{
    return SystemSymbols::names();
}

QColor Theme::hex(double hex, double alpha) const
{
    // Numbers from QML arrive as doubles: keep the low 24 bits of the integer part.
    const double low = std::isfinite(hex) && hex > 0 ? std::fmod(std::floor(hex), 16777216.0) : 0.0;
    // Reducing the number first keeps the cast in range. 33521664 (0x1FF8000) becomes 16744448
    // (0xFF8000), 255.9 becomes 255, and negative, infinite or NaN input becomes 0, which is
    // black.
    return HexColor::color(quint64(low), alpha);
}

QColor Theme::assetColor(const QString &name) const
{
    return NamedColors::asset(name, m_appearance).value_or(QColor());
}

QUrl Theme::asset(const QString &name) const
{
    const QString path = QStringLiteral(":/HearthwiseUI/assets/%1.svg").arg(name);
    if (name.isEmpty() || !QFile::exists(path))
        return {};
    // QFile takes the ":/" form, but a URL needs the scheme, so the result reads
    // "qrc:/HearthwiseUI/assets/recipe_thumb.svg".
    return QUrl(QLatin1String("qrc") + path);
}

QUrl Theme::symbol(const QString &name, const QColor &tint) const
{
    return SystemImageProvider::url(name, tint);
}

QString Theme::cornerPath(qreal width, qreal height, qreal radius, int corners) const
{
    return CornerRadiusShape(radius, corners).svgPath(QRectF(0, 0, width, height));
}
