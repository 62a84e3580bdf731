/*
 * Matches the leading bytes against known signatures; the media type and the reader setup both
 * build on that one match, so a format added there reaches both. Bytes that are too short simply
 * match nothing.
 */
#include "PictureFormat.h"

#include <QImageReader>

namespace PictureFormat {

QByteArray readerFormat(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return QByteArrayLiteral("jpeg");
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return QByteArrayLiteral("png");
    // RIFF also wraps other content such as WAV audio, so the tag at offset 8, after the four size
    // bytes, has to decide.
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return QByteArrayLiteral("webp");
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return QByteArrayLiteral("gif");
    return {};
}

QString mediaType(const QByteArray &bytes)
{
    const QByteArray format = readerFormat(bytes);
    return format.isEmpty() ? QStringLiteral("application/octet-stream")
                            : QStringLiteral("image/") + QString::fromLatin1(format);
}

bool restrictToFormat(QImageReader &reader, const QByteArray &bytes)
{
    const QByteArray format = readerFormat(bytes);
    if (format.isEmpty())
        return false;
    reader.setFormat(format);
    // Naming the format alone would still let the reader fall back to detection.
    reader.setAutoDetectImageFormat(false);
    return true;
}

} // namespace PictureFormat
