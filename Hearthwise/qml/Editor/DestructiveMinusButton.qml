import QtQuick
import QtQuick.Controls
import Hearthwise
import HearthwiseUI

// The red minus that deletes a row or a photo, 44 x 44 points whatever its symbol.
AbstractButton {
    id: root
    width: 44
    height: 44
    implicitWidth: 44
    implicitHeight: 44
    padding: 0
    background: null
    Accessible.name: Texts.localized("Misc.Delete")
    contentItem: Item {
        opacity: root.down ? 0.5 : 1
        Rectangle {
            anchors.centerIn: parent
            width: 16
            height: 16
            color: "white"
        }
        SystemImage {
            anchors.centerIn: parent
            systemName: "minus.circle.fill"
            color: Theme.systemRed
            size: 24
        }
    }
}
