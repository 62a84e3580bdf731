/*
 * Reads an image file through QImageReader, setting the memory limit and orientation handling
 * before the read, and fills in the error only when no image came back.
 */
#include "Photos/PhotoDecoder.h"

#include <QImageReader>

PhotoDecoder::Result PhotoDecoder::decode(const QString &path, int allocationLimit)
{
    QImageReader reader(path);
    reader.setAllocationLimit(allocationLimit);
    reader.setAutoTransform(true);
    Result result;
    result.image = reader.read();
    if (result.image.isNull())
        result.error = reader.errorString();
    return result;
}
