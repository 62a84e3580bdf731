#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QSGTextureProvider;

// Draws the picture of a texture provider (a ShaderEffectSource, or an item with a
// layer) inside a rounded outline: Qt Quick clips only to rectangles and this Qt has
// no masking effect, so content laid over a rounded card painted over its corners.
// `corners` takes CornerRadiusShape's bits (top left 1, top right 2, bottom left 4,
// bottom right 8). The edge is not smoothed; at a sheet's radius that does not show.
// The software renderer draws no custom geometry: there `drawsRounded` is false and
// the source is to be shown as it is (square corners, nothing lost).
class RoundedClip : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(int corners READ corners WRITE setCorners NOTIFY cornersChanged)
    Q_PROPERTY(bool drawsRounded READ drawsRounded NOTIFY drawsRoundedChanged)

public:
    explicit RoundedClip(QQuickItem *parent = nullptr);

    QQuickItem *source() const { return m_source; }
    void setSource(QQuickItem *source);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    int corners() const { return m_corners; }
    void setCorners(int corners);
    bool drawsRounded() const { return m_drawsRounded; }

    // The triangles (three points each) that cover the rounded outline of a
    // `size` rectangle and nothing outside it.
    static QList<QPointF> triangles(const QSizeF &size, qreal radius, int corners);

signals:
    void sourceChanged();
    void radiusChanged();
    void cornersChanged();
    void drawsRoundedChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    QPointer<QQuickItem> m_source;
    QPointer<QSGTextureProvider> m_provider;
    qreal m_radius = 10;
    int m_corners = 15;
    bool m_drawsRounded = false;
};
