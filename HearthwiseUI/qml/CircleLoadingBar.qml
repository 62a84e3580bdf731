import QtQuick
import QtQuick.Shapes
import HearthwiseUI

// The spinner of a LoadingButton: three quarters of a circle turning forever,
// from the moment it comes on screen until it leaves it.
Item {
    id: root

    required property LoadingButtonStyle style
    // The spinner's own flag, not the button's.
    property bool isLoading: false

    width: style.height - 8
    height: width

    Component.onCompleted: isLoading = true

    Shape {
        id: arc
        anchors.fill: parent
        ShapePath {
            strokeColor: root.style.strokeColor
            strokeWidth: root.style.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            miterLimit: 10
            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: root.width / 2
                radiusY: root.height / 2
                startAngle: 0
                sweepAngle: 270
            }
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 800
            loops: Animation.Infinite
            running: root.isLoading
        }
    }
}
