/*
 * Produces the pictures that recipes carry in a widget. Stored bytes are decoded and, if too
 * large, fitted; when either step fails, the shared fallback drawing is returned, so callers need
 * no error path.
 */
#include "WidgetImage.h"

#include "Utilities/ImageFitting.h"
#include "Utilities/PictureFormat.h"

#include <QBuffer>
#include <QImageReader>

namespace Widgets::WidgetImage {

namespace {

std::optional<QImage> decode(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    PictureFormat::restrictToFormat(reader, data);
    // Applies the orientation stored in the picture, so the width and height compared later are
    // those of the upright image.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

QImage resourceImage(const QString &path, const QSize &size)
{
    QImageReader reader(path);
    // Set before reading, so that an SVG is drawn at this size.
    reader.setScaledSize(size);
    return reader.read();
}

} // namespace

QImage widgetImage(const std::optional<QByteArray> &thumbnailData)
{
    if (thumbnailData) {
        if (std::optional<QImage> image = decode(*thumbnailData)) {
            // 256 x 200 is returned unchanged; 1024 x 512 goes on to be fitted.
            if (std::max(image->width(), image->height()) <= largestSide)
                return *image;
            if (std::optional<QImage> fitted = aspectFittedToLargestSide(*image, largestSide))
                return *fitted;
        }
    }
    return fallbackThumbnail();
}

const QImage &fallbackThumbnail()
{
    // Initialising a local static is thread-safe, which matters because thumbnails are prepared on
    // the store's queue.
    static const QImage image = resourceImage(QStringLiteral(":/HearthwiseUI/assets/recipe_thumb.svg"), {256, 192});
    return image;
}

const QImage &placeholderPhoto()
{
    static const QImage image = resourceImage(QStringLiteral(":/HearthwiseWidgets/assets/ZuvoziImageData.svg"),
        {256, 192});
    return image;
}

} // namespace Widgets::WidgetImage
