#include "Theme/CornerRadiusStyle.h"

#include "Theme/CornerRadiusShape.h"

#include <QPainter>

namespace CornerRadiusStyle {

QImage stretched(const QImage &image, const QSize &frame)
{
    if (image.isNull() || frame.isEmpty())
        return {};
    const QImage scaled = image.scaled(frame, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QPoint offset((scaled.width() - frame.width()) / 2, (scaled.height() - frame.height()) / 2);
    return scaled.copy(QRect(offset, frame));
}

QImage clipped(const QImage &image, qreal radius, int corners)
{
    if (image.isNull())
        return {};
    // Painted in pixels; the radius is in the image's points.
    const qreal scale = image.devicePixelRatio();
    QImage source = image;
    source.setDevicePixelRatio(1);
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    // Filling the outline with the picture gives smooth edges; a clip path would not.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(source));
    painter.drawPath(CornerRadiusShape(radius * scale, corners).path(QRectF(QPointF(0, 0), QSizeF(image.size()))));
    painter.end();
    result.setDevicePixelRatio(scale);
    return result;
}

} // namespace CornerRadiusStyle
