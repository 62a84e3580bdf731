#include "PictureRule.h"

#include "Utilities/ImageFitting.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>

namespace PictureRule {

QByteArray prepared(const QByteArray &source)
{
    QBuffer buffer;
    buffer.setData(source);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The header tells the size without decoding: a small picture is kept as it is.
    const QSize size = reader.size();
    if (size.isValid() && std::max(size.width(), size.height()) <= largestSide)
        return source;
    const QImage image = reader.read();
    if (image.isNull())
        return source;
    return dataAspectFittedToLargestSide(image, largestSide).value_or(source);
}

QByteArray sourceDigest(const QByteArray &source)
{
    return QCryptographicHash::hash(source, QCryptographicHash::Sha256);
}

} // namespace PictureRule
