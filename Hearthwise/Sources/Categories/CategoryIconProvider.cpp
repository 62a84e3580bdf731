/*
 * Serves category pictures to QML as tinted images. The id gives the picture's number and an
 * optional colour; the picture is read at the requested size and its shape is filled with that
 * colour. An id that leads to no path gives a null image.
 */
#include "Categories/CategoryIconProvider.h"

#include "Categories/CategoryIcons.h"

#include <QImageReader>
#include <QPainter>

namespace {
constexpr int defaultSide = 40;
} // namespace

CategoryIconProvider::CategoryIconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage CategoryIconProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const qsizetype slash = id.indexOf(u'/');
    bool numberOk = false;
    const qint64 number = id.left(slash < 0 ? id.size() : slash).toLongLong(&numberOk);
    bool tintOk = false;
    // The tint is hexadecimal with alpha first: "12/ff336699" gives number 12 and an opaque blue,
    // while "12" alone gives black.
    const QRgb argb = slash < 0 ? 0xFF000000 : id.mid(slash + 1).toUInt(&tintOk, 16);
    const QString path = numberOk ? CategoryIcons::path(number) : QString();
    if (path.isEmpty())
        return {};

    QImageReader reader(path);
    const int width = requestedSize.width() > 0 ? requestedSize.width() : defaultSide;
    // A missing height follows the width, so 60 by 0 becomes 60 by 60.
    const int height = requestedSize.height() > 0 ? requestedSize.height() : width;
    reader.setScaledSize(QSize(width, height));
    QImage image = reader.read();
    if (image.isNull()) {
        qWarning("CategoryIcon: cannot read %s: %s", qPrintable(path), qPrintable(reader.errorString()));
        return {};
    }
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // SourceIn keeps the picture's alpha and replaces its colours, so transparent parts stay
    // transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), tintOk ? QColor::fromRgba(argb) : QColor(Qt::black));
    painter.end();
    if (size)
        *size = image.size();
    return image;
}
