#pragma once

#include <QImage>
#include <QSize>

// Rounded corners and fill-cropping for pictures that image providers hand to
// QML. The scene graph here clips only to rectangles, so a thumbnail with
// rounded corners is shaped before it is shown: first stretched to its frame,
// then clipped to the outline.
namespace CornerRadiusStyle {

// `image` scaled to cover `frame` with its aspect ratio kept, centred, and cut
// to exactly `frame`; a null image for an empty image or frame.
QImage stretched(const QImage &image, const QSize &frame);

// `image` with everything outside a rounded rectangle over its whole area made
// transparent; only `corners` (CornerRadiusShape bits) are rounded.
QImage clipped(const QImage &image, qreal radius, int corners);

} // namespace CornerRadiusStyle
