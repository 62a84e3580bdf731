import QtQuick
import HearthwiseUI

// Lays `color` over all the space the container offers and centres the content,
// which keeps its own size.
Rectangle {
    id: root

    default property alias content: slot.data

    anchors.fill: parent

    Item {
        id: slot
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
}
