import QtQuick
import HearthwiseUI

// A progress spinner of spokes that turns while `isAnimating` is true and stands
// still (but stays visible) while it is false.
Item {
    id: root

    enum Style { Medium, Large }

    property bool isAnimating: false
    property int style: ActivityIndicator.Medium
    // The spinner's colour; the system grey when unset.
    property color color: Theme.secondaryLabel

    // Which spoke is brightest; steps round while animating.
    property real phase: 0

    width: style === ActivityIndicator.Large ? 37 : 20
    height: width
    implicitWidth: width
    implicitHeight: height

    NumberAnimation on phase {
        from: 0
        to: 8
        duration: 800
        loops: Animation.Infinite
        running: root.isAnimating && root.visible
    }

    Repeater {
        model: 8
        Item {
            required property int index
            anchors.fill: parent
            rotation: index * 45
            Rectangle {
                x: (root.width - width) / 2
                width: root.width / 9 + 0.5
                height: root.width * 0.28
                radius: width / 2
                color: root.color
                opacity: 1 - ((Math.floor(root.phase) - index + 8) % 8) / 8 * 0.8
            }
        }
    }
}
