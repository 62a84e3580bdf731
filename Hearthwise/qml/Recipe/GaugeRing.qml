import QtQuick
import QtQuick.Shapes
import HearthwiseUI
import Hearthwise

// A ring gauge: a grey circle with the share `progress` (0 to 1) drawn over it in
// `strokeColor` from the top, clockwise; the content sits in the middle at 0.7 scale.
Item {
    id: ring
    property real progress: 0
    property color strokeColor: Theme.accent
    property real strokeWidth: 2
    default property alias content: middle.data

    implicitWidth: 24
    implicitHeight: 24

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: Theme.systemGray4
            strokeWidth: ring.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.width / 2; centerY: ring.height / 2
                radiusX: (ring.width - ring.strokeWidth) / 2; radiusY: radiusX
                startAngle: -90; sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: ring.progress > 0 ? ring.strokeColor : "transparent"
            strokeWidth: ring.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.width / 2; centerY: ring.height / 2
                radiusX: (ring.width - ring.strokeWidth) / 2; radiusY: radiusX
                startAngle: -90; sweepAngle: 360 * Math.max(0, Math.min(1, ring.progress))
            }
        }
    }
    Item {
        id: middle
        anchors.centerIn: parent
        width: parent.width; height: parent.height
        scale: 0.7
    }
}
