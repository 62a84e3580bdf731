#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// Scaling pictures down before they are stored.

// The image scaled, aspect ratio kept, so that its longer side (in device-independent
// pixels) is `length`; nothing when that side is not longer than `length` already, or
// the image is empty.
[[nodiscard]] std::optional<QImage> aspectFittedToLargestSide(const QImage &image, qreal length);

// As above, drawn opaque at scale 1 on white (transparent parts of a picture would
// otherwise turn black) and answered as JPEG data at the highest quality.
[[nodiscard]] std::optional<QByteArray> dataAspectFittedToLargestSide(const QImage &image, qreal length);
