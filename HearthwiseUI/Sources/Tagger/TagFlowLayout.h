#pragma once

#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

// Places its child items (the tag chips) left to right in their order, starting
// a new line when the next one would pass the width; its implicit height is
// what the lines need, so the list grows and shrinks with them. A line advances
// by the height of the chip that wraps. A chip wider than the whole width gets
// a line of its own.
class TagFlowLayout : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TagFlowLayout(QQuickItem *parent = nullptr);

    struct Placement
    {
        QList<QPointF> positions;
        qreal height = 0;
    };
    // Where chips of `sizes` go in `width`, and the height they take.
    static Placement place(const QList<QSizeF> &sizes, qreal width);

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    QList<QQuickItem *> chips() const;
};
