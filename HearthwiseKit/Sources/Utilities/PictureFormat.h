#pragma once

#include <QByteArray>
#include <QString>

class QImageReader;

// The format of a stored picture, told by its first bytes: JPEG, PNG, WebP or GIF, the
// formats pictures come in and that this system decodes. A reader left to guess would
// load every image plugin and try each one on bytes none of them can read.
namespace PictureFormat {

// Qt's name of the format ("jpeg", "png", "webp", "gif"), or empty for bytes of none
// of these (HEIC among them: nothing here decodes it).
[[nodiscard]] QByteArray readerFormat(const QByteArray &bytes);

// "image/jpeg", "image/png", "image/webp", "image/gif", or "application/octet-stream".
[[nodiscard]] QString mediaType(const QByteArray &bytes);

// Sets `reader`, which reads `bytes`, to their format and to try no other, and says
// whether it did. Bytes of none of these formats leave the reader as it was, to guess:
// a small BMP or TIFF is stored as it came and must still be shown.
bool restrictToFormat(QImageReader &reader, const QByteArray &bytes);

} // namespace PictureFormat
