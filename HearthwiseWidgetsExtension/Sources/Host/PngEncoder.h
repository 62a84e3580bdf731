#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace Widgets {

// A picture as PNG bytes, encoded by libpng directly. Qt's own writer first asks every
// image plugin whether it writes PNG, which loads them all and their libraries: for a
// widget drawn once to a file, that costs more than the encoding itself. A picture
// with an alpha channel is written as RGBA (straight, not premultiplied), any other
// as RGB; both decode to the picture's pixels. Absent when the picture is empty or
// cannot be encoded.
namespace PngEncoder {

[[nodiscard]] std::optional<QByteArray> encode(const QImage &image);

} // namespace PngEncoder
} // namespace Widgets
