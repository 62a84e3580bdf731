#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace Widgets {

// Pictures of the widget: a recipe's thumbnail fitted to 256 on its longer side (a
// smaller one as it is), the "recipe_thumb" picture when there is none or it does not
// decode, and the placeholder photo of the gallery preview.
namespace WidgetImage {

constexpr int largestSide = 256;

QImage widgetImage(const std::optional<QByteArray> &thumbnailData);
// Made once per process and shared.
const QImage &fallbackThumbnail();
const QImage &placeholderPhoto();

} // namespace WidgetImage
} // namespace Widgets
