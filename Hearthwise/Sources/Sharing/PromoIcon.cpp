#include "Sharing/PromoIcon.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Twice the banner's 60-pixel box, so the icon stays sharp on dense screens and in
// the exported image.
constexpr int iconPixels = 120;

std::optional<QString> drawIcon()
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
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

} // namespace

namespace PromoIcon {

const std::optional<QString> &dataURL()
{
    static const std::optional<QString> url = drawIcon();
    return url;
}

} // namespace PromoIcon
