#pragma once

#include <QImage>
#include <QString>

// Decodes a picked photo file into an image the way the photo picker needs it:
// turned upright by its EXIF orientation and refused when decoding would take
// more memory than a photo reasonably needs (a damaged or hostile file that
// claims huge dimensions). Safe to run on any thread.
class PhotoDecoder
{
public:
    // Enough for a 64-megapixel photo at four bytes a pixel.
    static constexpr int allocationLimitMegabytes = 256;

    struct Result
    {
        QImage image;   // null when decoding failed
        QString error;  // why, for the log
    };

    static Result decode(const QString &path, int allocationLimit = allocationLimitMegabytes);
};
