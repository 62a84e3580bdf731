/*
 * Computes a target size once for both functions, which differ in how they produce the pixels: one
 * scales the image and keeps it as an image, the other paints it onto a white canvas and encodes
 * that. An empty optional means there was nothing to shrink, or for the encoded form also that
 * encoding failed.
 */
#include "ImageFitting.h"

#include <QBuffer>
#include <QPainter>

#include <cmath>

namespace {

[[nodiscard]] std::optional<QSize> fittedSize(const QImage &image, qreal length)
{
    // Written as a negated comparison so that NaN is turned away too.
    if (image.isNull() || !(length >= 1))
        return std::nullopt;
    const QSizeF points = QSizeF(image.size()) / image.devicePixelRatio();
    const qreal longer = std::max(points.width(), points.height());
    if (longer <= length)
        return std::nullopt;
    const qreal factor = length / longer;
    // A 4000x3000 image at ratio 2 measures 2000x1500, so a length of 1000 gives 1000x750. The
    // floor of 1 keeps a very thin picture from rounding to a zero side.
    return QSize(std::max(1, int(std::lround(points.width() * factor))),
                 std::max(1, int(std::lround(points.height() * factor))));
}

} // namespace

[[nodiscard]] std::optional<QImage> aspectFittedToLargestSide(const QImage &image, qreal length)
{
    const std::optional<QSize> size = fittedSize(image, length);
    if (!size)
        return std::nullopt;
    QImage scaled = image.scaled(*size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The size was worked out in device-independent pixels, so at ratio 1 the pixel count and the
    // measured size agree.
    scaled.setDevicePixelRatio(1);
    return scaled;
}

[[nodiscard]] std::optional<QByteArray> dataAspectFittedToLargestSide(const QImage &image, qreal length)
{
    const std::optional<QSize> size = fittedSize(image, length);
    if (!size)
        return std::nullopt;
    QImage canvas(*size, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        // The inner scope ends the painter before the canvas is saved.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), *size), image);
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!canvas.save(&buffer, "JPEG", 100))
        return std::nullopt;
    return data;
}
