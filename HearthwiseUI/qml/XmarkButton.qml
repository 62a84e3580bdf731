import QtQuick
import QtQuick.Controls
import HearthwiseUI

// A white cross on two translucent circles (dark and light), readable over any
// picture, in a 44-point square.
AbstractButton {
    id: root

    property real circleSize: 30

    width: 44
    height: 44
    implicitWidth: 44
    implicitHeight: 44
    padding: 0

    background: null
    contentItem: Item {
        opacity: root.down ? 0.6 : 1
        Rectangle {
            anchors.centerIn: parent
            width: root.circleSize
            height: root.circleSize
            radius: root.circleSize / 2
            color: Qt.rgba(0, 0, 0, 0.15)
        }
        Rectangle {
            anchors.centerIn: parent
            width: root.circleSize
            height: root.circleSize
            radius: root.circleSize / 2
            color: Qt.rgba(1, 1, 1, 0.15)
        }
        SystemImage {
            objectName: "xmarkButtonCross"
            anchors.centerIn: parent
            systemName: "xmark"
            size: root.circleSize / 2
            color: "white"
        }
    }
}
