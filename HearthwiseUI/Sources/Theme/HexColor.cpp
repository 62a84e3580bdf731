#include "Theme/HexColor.h"

namespace HexColor {

namespace {
double channel(quint64 hex, int shift)
{
    return double((hex >> shift) & 0xFF) / 255.0;
}
} // namespace

QColor color(quint64 hex, double alpha)
{
    // QColor refuses an opacity outside 0...1 (it would give an invalid colour).
    return QColor::fromRgbF(float(channel(hex, 16)), float(channel(hex, 8)), float(channel(hex, 0)),
                            float(qBound(0.0, alpha, 1.0)));
}

} // namespace HexColor
