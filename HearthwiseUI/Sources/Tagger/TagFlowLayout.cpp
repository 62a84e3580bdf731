/*
 * Flows the visible children into lines during the polish step. Changes to the children or to the
 * width only ask for a polish, so several in one frame lead to one layout. `updatePolish` then
 * measures the children, has `place` compute the positions from sizes alone, and applies them.
 */
#include "Tagger/TagFlowLayout.h"

TagFlowLayout::TagFlowLayout(QQuickItem *parent)
    : QQuickItem(parent)
{
}

TagFlowLayout::Placement TagFlowLayout::place(const QList<QSizeF> &sizes, qreal width)
{
    // With width 100 and chips 60, 50 and 30 wide, all 20 high, the first sits at (0, 0). The
    // second would reach 110, so it wraps to (0, 20), the third follows at (50, 20), and the
    // height is 40. A chip that ends exactly at the width does not wrap.
    Placement placement;
    qreal x = 0;
    qreal y = 0;
    qreal lineHeight = 0;
    for (const QSizeF &size : sizes) {
        // A chip on an empty line stays there, however wide: wrapping it would
        // leave a blank line above it.
        if (x > 0 && x + size.width() > width) {
            x = 0;
            y += size.height();
            lineHeight = 0;
        }
        placement.positions.append(QPointF(x, y));
        x += size.width();
        lineHeight = std::max(lineHeight, size.height());
    }
    placement.height = sizes.isEmpty() ? 0 : y + lineHeight;
    return placement;
}

QList<QQuickItem *> TagFlowLayout::chips() const
{
    QList<QQuickItem *> result;
    for (QQuickItem *child : childItems()) {
        // A Repeater is a child item too; it has no size of its own.
        if (child->isVisible())
            result.append(child);
    }
    return result;
}

void TagFlowLayout::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemChildAddedChange) {
        QQuickItem *child = value.item;
        connect(child, &QQuickItem::widthChanged, this, &QQuickItem::polish);
        connect(child, &QQuickItem::heightChanged, this, &QQuickItem::polish);
        connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange) {
        // Drops the three connections made on adding, so a child that now lives elsewhere no
        // longer causes layouts here.
        disconnect(value.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, value);
}

void TagFlowLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Height is ignored because `place` does not use it, and the layout's own implicit height may
    // be what changed it.
    if (newGeometry.width() != oldGeometry.width())
        polish();
}

void TagFlowLayout::updatePolish()
{
    const QList<QQuickItem *> items = chips();
    QList<QSizeF> sizes;
    for (const QQuickItem *item : items)
        sizes.append(item->size());
    const Placement placement = place(sizes, width());
    // `positions` has one entry per size, in the same order, so the index pairs each chip with its
    // place.
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->setPosition(placement.positions[i]);
    setImplicitHeight(placement.height);
}
