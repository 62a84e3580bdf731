/*
 * Builds the outline of a rectangle whose corners are rounded by bit mask, as a painter path or as
 * SVG data. `svgPath` translates what `path` returns, so both forms keep the same geometry and a
 * change to the outline belongs in `path`.
 */
#include "Theme/CornerRadiusShape.h"

#include <algorithm>

CornerRadiusShape::CornerRadiusShape(qreal radius, int corners)
    : m_radius(radius)
    , m_corners(corners & allCorners)
{
}

QPainterPath CornerRadiusShape::path(const QRectF &rect) const
{
    const QRectF r = rect.normalized();
    const qreal limit = std::min(r.width(), r.height()) / 2;
    // A 40 by 20 rectangle has a limit of 10, so an infinite radius becomes 10 and a negative one
    // 0. Two arcs on one side can then meet but not overlap.
    const qreal radius = std::clamp(m_radius, qreal(0), limit);
    auto rounded = [&](Corner corner) { return (m_corners & corner) ? radius : qreal(0); };

    const qreal tl = rounded(topLeft), tr = rounded(topRight);
    const qreal bl = rounded(bottomLeft), br = rounded(bottomRight);

    // Clockwise from the end of the top-left corner; each corner is a quarter arc
    // whose bounding square has the corner's radius.
    QPainterPath path;
    path.moveTo(r.left() + tl, r.top());
    path.lineTo(r.right() - tr, r.top());
    // A square corner needs no arc, since the line before it already ends in the corner itself. Qt
    // counts angles counter-clockwise from three o'clock, so 90 is the top of the circle and a
    // sweep of -90 runs clockwise to its right side.
    if (tr > 0)
        path.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(r.right(), r.bottom() - br);
    if (br > 0)
        path.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(r.left() + bl, r.bottom());
    if (bl > 0)
        path.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(r.left(), r.top() + tl);
    if (tl > 0)
        path.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}

QString CornerRadiusShape::svgPath(const QRectF &rect) const
{
    const QPainterPath outline = path(rect);
    QString data;
    // QString::number ignores the locale, so the decimal mark is a point, as SVG needs.
    auto number = [](qreal v) { return QString::number(v, 'f', 3); };
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        if (e.isMoveTo()) {
            data += QLatin1String("M ") + number(e.x) + u' ' + number(e.y) + u' ';
        } else if (e.isLineTo()) {
            data += QLatin1String("L ") + number(e.x) + u' ' + number(e.y) + u' ';
        } else if (e.isCurveTo()) {
            // A cubic segment: this element and the next two data elements.
            const QPainterPath::Element c2 = outline.elementAt(i + 1);
            const QPainterPath::Element end = outline.elementAt(i + 2);
            data += QLatin1String("C ") + number(e.x) + u' ' + number(e.y) + u' ' + number(c2.x) + u' '
                  + number(c2.y) + u' ' + number(end.x) + u' ' + number(end.y) + u' ';
            // Together with the loop's own step this passes all three elements of the curve;
            // otherwise its data points would be visited as elements of their own.
            i += 2;
        }
    }
    return data + u'Z';
}
