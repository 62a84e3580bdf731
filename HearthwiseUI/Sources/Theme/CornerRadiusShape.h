#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <limits>

// A rectangle with only chosen corners rounded. The corner bits have the values
// of the phone platform's rect-corner set, so stored or passed numbers mean the
// same everywhere.
class CornerRadiusShape
{
public:
    enum Corner {
        topLeft = 1,
        topRight = 2,
        bottomLeft = 4,
        bottomRight = 8,
        allCorners = 15,
    };

    CornerRadiusShape() = default;
    CornerRadiusShape(qreal radius, int corners);

    qreal radius() const { return m_radius; }
    int corners() const { return m_corners; }

    // The outline over `rect`. A radius beyond half the shorter side (an
    // unbounded one included) gives the most rounded outline the rectangle allows.
    QPainterPath path(const QRectF &rect) const;

    // The same outline as SVG path data, for QML shapes.
    QString svgPath(const QRectF &rect) const;

private:
    qreal m_radius = std::numeric_limits<qreal>::infinity();
    int m_corners = allCorners;
};
