#include "Sharing/PromoIcon.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Twice the banner's 60-pixel box, so the icon stays sharp on dense screens and in
// the exported image.
constexpr int iconPixels = 120;

std::optional<QByteArray> drawIcon()
{
    QSvgRenderer renderer(QStringLiteral(":/HearthwiseUI/assets/savoro-icon.svg"));
    if (!renderer.isValid())
        return std::nullopt;
    QImage image(iconPixels, iconPixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") || png.isEmpty())
        return std::nullopt;
    return QByteArrayLiteral("data:image/png;base64,") + png.toBase64();
}

} // namespace

namespace PromoIcon {

const std::optional<QByteArray> &dataURL()
{
    static const std::optional<QByteArray> url = drawIcon();
    return url;
}

} // namespace PromoIcon
