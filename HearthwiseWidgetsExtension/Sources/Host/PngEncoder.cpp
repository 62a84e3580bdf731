#include "PngEncoder.h"

#include <png.h>

#include <limits>

namespace Widgets::PngEncoder {

std::optional<QByteArray> encode(const QImage &image)
{
    if (image.isNull())
        return std::nullopt;
    const bool alpha = image.hasAlphaChannel();
    // The byte orders libpng reads: R, G, B (and A) per pixel, whatever the machine.
    const QImage pixels = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(pixels.width());
    png.height = png_uint_32(pixels.height());
    png.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // Quick rather than small: the file is read once, a few kilobytes more cost nothing.
    png.flags = PNG_IMAGE_FLAG_FAST;
    // Room for the worst case, so that the picture is encoded once.
    const png_alloc_size_t room = PNG_IMAGE_PNG_SIZE_MAX(png);
    if (room == 0 || room > png_alloc_size_t(std::numeric_limits<int>::max()))
        return std::nullopt;
    QByteArray bytes(qsizetype(room), Qt::Uninitialized);
    png_alloc_size_t size = room;
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.constBits(),
            png_int_32(pixels.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    bytes.truncate(qsizetype(size));
    return bytes;
}

} // namespace Widgets::PngEncoder
