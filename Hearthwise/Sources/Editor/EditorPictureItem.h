#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// Shows an image held in memory (a picked photo, a step photo) fitted inside the item,
// keeping its aspect ratio, with rounded corners. The scaled copy is made once per
// size, so a photo of many megapixels is not scaled again on every frame.
class EditorPictureItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(QSizeF paintedSize READ paintedSize NOTIFY paintedSizeChanged)

public:
    explicit EditorPictureItem(QQuickItem *parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage &image);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    // The size of the fitted image inside the item.
    QSizeF paintedSize() const;

    void paint(QPainter *painter) override;

signals:
    void imageChanged();
    void radiusChanged();
    void paintedSizeChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QImage m_image;
    QImage m_scaled;
    qreal m_radius = 5;
};
