#include "RoundedClip.h"

#include "Theme/CornerRadiusShape.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGRendererInterface>
#include <QSGTextureMaterial>
#include <QSGTextureProvider>

namespace {

// A layer draws its picture only when a node that shows it asks, before the frame.
class RoundedTextureNode : public QSGGeometryNode
{
public:
    RoundedTextureNode()
    {
        setFlag(UsePreprocess);
        auto *material = new QSGTextureMaterial;
        material->setFiltering(QSGTexture::Linear);
        setMaterial(material);
        setFlag(OwnsMaterial);
    }
    void preprocess() override
    {
        if (auto *layer = qobject_cast<QSGDynamicTexture *>(static_cast<QSGTextureMaterial *>(material())->texture()))
            layer->updateTexture();
    }
};

} // namespace

RoundedClip::RoundedClip(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void RoundedClip::setSource(QQuickItem *source)
{
    if (m_source == source)
        return;
    m_source = source;
    update();
    emit sourceChanged();
}

void RoundedClip::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    update();
    emit radiusChanged();
}

void RoundedClip::setCorners(int corners)
{
    if (m_corners == corners)
        return;
    m_corners = corners;
    update();
    emit cornersChanged();
}

void RoundedClip::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    // The renderer is chosen when the window is made, before anything is drawn.
    QSGRendererInterface *renderer = value.window ? value.window->rendererInterface() : nullptr;
    const bool rounded = renderer && renderer->graphicsApi() != QSGRendererInterface::Software;
    if (rounded == m_drawsRounded)
        return;
    m_drawsRounded = rounded;
    update();
    emit drawsRoundedChanged();
}

QList<QPointF> RoundedClip::triangles(const QSizeF &size, qreal radius, int corners)
{
    // A rounded rectangle is convex: triangles from its centre to each edge of its
    // outline cover it. (Fans are not drawn by every graphics backend.)
    const QRectF bounds(QPointF(0, 0), size);
    const QPolygonF outline = CornerRadiusShape(radius, corners).path(bounds).toFillPolygon();
    QList<QPointF> points;
    for (qsizetype i = 0; i + 1 < outline.size(); ++i)
        points << bounds.center() << outline.at(i) << outline.at(i + 1);
    return points;
}

void RoundedClip::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode *RoundedClip::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Runs on the render thread with the main thread blocked: the provider may be
    // asked for here only.
    QSGTextureProvider *provider = m_source && m_source->isTextureProvider() ? m_source->textureProvider() : nullptr;
    if (provider != m_provider) {
        if (m_provider)
            disconnect(m_provider, nullptr, this, nullptr);
        m_provider = provider;
        // A new picture of the source draws a new frame here.
        if (provider)
            connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update, Qt::QueuedConnection);
    }
    QSGTexture *texture = provider ? provider->texture() : nullptr;
    if (!m_drawsRounded || !texture || width() <= 0 || height() <= 0) {
        delete oldNode;
        return nullptr;
    }

    const QRectF bounds(0, 0, width(), height());
    const QList<QPointF> points = triangles(bounds.size(), m_radius, m_corners);
    auto *node = static_cast<RoundedTextureNode *>(oldNode);
    if (!node)
        node = new RoundedTextureNode;
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), int(points.size()));
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    const QRectF sub = texture->normalizedTextureSubRect();
    QSGGeometry::TexturedPoint2D *vertices = geometry->vertexDataAsTexturedPoint2D();
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QPointF &point = points.at(i);
        vertices[i].set(float(point.x()), float(point.y()), float(sub.x() + point.x() / bounds.width() * sub.width()),
                        float(sub.y() + point.y() / bounds.height() * sub.height()));
    }
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    static_cast<QSGTextureMaterial *>(node->material())->setTexture(texture);
    node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    return node;
}
