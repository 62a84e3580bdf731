import QtQuick
import QtQuick.Controls
import Hearthwise
import HearthwiseUI

// A picked or loaded photo with the minus button over its top-leading corner.
Item {
    id: root
    property alias image: picture.image
    signal deleteRequested()

    EditorPictureItem {
        id: picture
        anchors.fill: parent
        radius: 5
    }
    DestructiveMinusButton {
        objectName: root.objectName + "Delete"
        x: (root.width - picture.paintedSize.width) / 2 - 14
        y: (root.height - picture.paintedSize.height) / 2 - 14
        onClicked: root.deleteRequested()
    }
}
