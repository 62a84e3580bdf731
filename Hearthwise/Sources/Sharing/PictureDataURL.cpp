#include "Sharing/PictureDataURL.h"

namespace PictureDataURL {

QString mediaType(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("image/jpeg");
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return QStringLiteral("image/png");
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return QStringLiteral("image/webp");
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return QStringLiteral("image/gif");
    return QStringLiteral("application/octet-stream");
}

QString of(const QByteArray &bytes)
{
    const QByteArray base64 = bytes.toBase64();
    QString url;
    url.reserve(base64.size() + 40);
    url += QLatin1String("data:");
    url += mediaType(bytes);
    url += QLatin1String(";base64,");
    url += QLatin1String(base64);
    return url;
}

} // namespace PictureDataURL
