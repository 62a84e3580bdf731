#pragma once

#include <QColor>
#include <QQuickImageProvider>
#include <QString>
#include <QUrl>

// Serves the symbol icons tinted in one colour, as "image://symbol/<name>/<AARRGGBB>".
// The SVG is read through the image plugin, so a machine without the SVG plugin
// gets a failed image (Image.Error), never a silently empty one.
class SystemImageProvider : public QQuickImageProvider
{
public:
    static constexpr const char *providerId = "symbol";

    SystemImageProvider();

    // The image URL of `name` tinted in `color`.
    static QUrl url(const QString &name, const QColor &color);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
