import QtQuick
import QtQuick.Controls
import HearthwiseUI

// A round close button: a cross over a faint grey circle, in a 44-point square.
AbstractButton {
    id: root

    property color foregroundColor: Theme.label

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
            width: 30
            height: 30
            radius: 15
            color: Qt.rgba(Theme.systemGray5.r, Theme.systemGray5.g, Theme.systemGray5.b, 0.5)
        }
        SystemImage {
            anchors.centerIn: parent
            systemName: "xmark"
            size: 20
            color: root.foregroundColor
        }
    }
}
