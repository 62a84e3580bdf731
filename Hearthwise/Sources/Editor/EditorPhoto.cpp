/*
 * Decodes stored picture bytes for display and gives back the bytes to save, encoding a JPEG only
 * when no source bytes were kept.
 */
#include "EditorPhoto.h"

#include <QBuffer>

EditorPhoto EditorPhoto::loaded(const std::optional<QByteArray> &data)
{
    if (!data)
        return {};
    return {QImage::fromData(*data), data};
}

std::optional<QByteArray> EditorPhoto::bytes() const
{
    if (source)
        return source;
    return jpeg(image);
}

std::optional<QByteArray> EditorPhoto::jpeg(const QImage &image)
{
    if (image.isNull())
        return std::nullopt;
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", 100))
        return std::nullopt;
    return data;
}
