/*
 * Turns a symbol name and a colour into an image URL, and such a URL's id back into a tinted
 * picture. `url` and `requestImage` have to agree on the id's form, the name, a slash and the
 * colour in hex, while SystemSymbols decides which icon file is read.
 */
#include "Symbols/SystemImageProvider.h"

#include "Symbols/SystemSymbols.h"

#include <QImageReader>
#include <QPainter>
#include <QtDebug>

namespace {
// The icons are drawn on a 16-point grid; without a requested size they are
// rendered at the body text's symbol size.
constexpr int defaultSide = 22;
} // namespace

SystemImageProvider::SystemImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QUrl SystemImageProvider::url(const QString &name, const QColor &color)
{
    // Padding keeps eight digits when the alpha is below 16: red at alpha 15 gives "fff0000",
    // written as "0fff0000".
    const QString argb = QString::number(color.rgba(), 16).rightJustified(8, u'0');
    QUrl result;
    result.setScheme(QStringLiteral("image"));
    result.setHost(QLatin1String(providerId));
    result.setPath(u'/' + name + u'/' + argb);
    return result;
}

QImage SystemImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // "trash/ff336699" splits at the last slash into "trash" and an opaque blue. With no slash, or
    // a colour that is not hex, `ok` stays false and the tint is black.
    const qsizetype slash = id.lastIndexOf(u'/');
    const QString name = slash < 0 ? id : id.left(slash);
    bool ok = false;
    const QRgb argb = slash < 0 ? 0xFF000000 : id.mid(slash + 1).toUInt(&ok, 16);
    const QColor tint = ok ? QColor::fromRgba(argb) : QColor(Qt::black);

    // An unknown name only warns, since `iconPath` then gives the fallback icon, which is tinted
    // like the others.
    if (!SystemSymbols::contains(name))
        qWarning("SystemImage: no icon for the symbol \"%s\"; showing the fallback", qPrintable(name));

    QImageReader reader(SystemSymbols::iconPath(name));
    // A missing height follows the width: a request for width 32 alone gives 32 by 32, and no
    // request at all gives 22 by 22.
    const int width = requestedSize.width() > 0 ? requestedSize.width() : defaultSide;
    const int height = requestedSize.height() > 0 ? requestedSize.height() : width;
    reader.setScaledSize(QSize(width, height));
    QImage image = reader.read();
    if (image.isNull()) {
        qWarning("SystemImage: cannot read %s: %s", qPrintable(reader.fileName()),
                 qPrintable(reader.errorString()));
        return {};
    }

    // Symbolic icons are one-colour shapes: keep their coverage, replace the colour.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // SourceIn multiplies the tint by the alpha already there, so a half-covered edge pixel gets
    // half the tint and empty ones stay empty.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), tint);
    painter.end();

    if (size)
        *size = image.size();
    return image;
}
