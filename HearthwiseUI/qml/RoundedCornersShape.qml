import QtQuick
import QtQuick.Shapes
import HearthwiseUI

// A filled rectangle with only `corners` rounded (CornerRadiusShape bits:
// top left 1, top right 2, bottom left 4, bottom right 8). The default rounds
// every corner as far as the rectangle allows.
Shape {
    id: root

    property color color: Theme.secondarySystemGroupedBackground
    property real radius: Infinity
    property int corners: 15

    ShapePath {
        fillColor: root.color
        strokeColor: "transparent"
        strokeWidth: 0
        PathSvg { path: Theme.cornerPath(root.width, root.height, root.radius, root.corners) }
    }
}
