/*
 * Paints an in-memory image centred in the item and clipped to rounded corners. Setters and
 * geometry changes drop or keep the cached scaled copy, and painting rebuilds it when its pixel
 * size no longer matches the fitted size.
 */
#include "EditorPictureItem.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

EditorPictureItem::EditorPictureItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void EditorPictureItem::setImage(const QImage &image)
{
    if (m_image.cacheKey() == image.cacheKey())
        return;
    m_image = image;
    // Painting compares only sizes, so without this reset a new picture with the same fitted size
    // would still show the old one.
    m_scaled = {};
    emit imageChanged();
    emit paintedSizeChanged();
    update();
}

void EditorPictureItem::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

QSizeF EditorPictureItem::paintedSize() const
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return {};
    return QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio);
}

void EditorPictureItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        m_scaled = {};
        emit paintedSizeChanged();
    }
}

void EditorPictureItem::paint(QPainter *painter)
{
    const QSizeF fitted = paintedSize();
    if (fitted.isEmpty())
        return;
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // The copy is sized in device pixels to stay sharp: a 400x300 image in a 200x200 item fits as
    // 200x150, which at ratio 2 gives 400x300 pixels, drawn 25 units from the top.
    const QSize pixels = (fitted * ratio).toSize();
    if (m_scaled.size() != pixels)
        m_scaled = m_image.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QRectF target((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(), fitted.height());
    QPainterPath clip;
    clip.addRoundedRect(target, m_radius, m_radius);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(clip);
    painter->drawImage(target, m_scaled);
}
