import QtQuick
import QtQuick.Controls
import HearthwiseUI

// A small white circled cross on a grey dot, in a 34-point square.
AbstractButton {
    id: root


    width: 34
    height: 34
    implicitWidth: 34
    implicitHeight: 34
    padding: 0

    background: null
    contentItem: Item {
        opacity: root.down ? 0.6 : 1
        Rectangle {
            anchors.centerIn: parent
            width: 18
            height: 18
            radius: 9
            color: Theme.systemGray
        }
        SystemImage {
            anchors.centerIn: parent
            systemName: "xmark.circle"
            size: 20
            color: "white"
        }
    }
}
