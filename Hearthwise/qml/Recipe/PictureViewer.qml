import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// The recipe's picture on its own, as large as the window allows: the app's own
// stand-in for the system's preview of the cached picture file.
Popup {
    id: viewer
    objectName: "pictureViewer"
    property url source
    modal: true
    x: 0; y: 0
    width: parent ? parent.width : 400
    height: parent ? parent.height : 600
    padding: 0
    background: Rectangle { color: "black" }
    Image {
        anchors.fill: parent
        source: viewer.visible ? viewer.source : ""
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        cache: false
    }
    XmarkButton {
        objectName: "pictureViewerClose"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.padding
        onClicked: viewer.close()
    }
}
