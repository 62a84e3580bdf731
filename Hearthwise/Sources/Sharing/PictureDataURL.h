#pragma once

#include <QByteArray>
#include <QString>

// Pictures embedded in a page as data: URLs, labelled with the media type that
// their bytes show (JPEG, PNG, WebP, GIF), since stored pictures are not all JPEG.
namespace PictureDataURL {

// "image/jpeg", "image/png", "image/webp", "image/gif", or
// "application/octet-stream" for bytes that are none of these.
QString mediaType(const QByteArray &bytes);

// "data:" + the media type + ";base64," + the bytes in Base64 with padding, whole.
QString of(const QByteArray &bytes);

} // namespace PictureDataURL
