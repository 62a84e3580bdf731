#pragma once

#include <QColor>
#include <QtGlobal>

// Colours written as 24-bit numbers 0xRRGGBB, the form in which category colours
// are stored and screens write literal colours.
namespace HexColor {

// The sRGB colour of `hex` with opacity `alpha`. Bits above bit 23 are ignored;
// each channel is its byte divided by 255 with no rounding or gamma step.
QColor color(quint64 hex, double alpha = 1.0);

} // namespace HexColor
