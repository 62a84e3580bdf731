import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: window
    objectName: "mainWindow"
    title: "Savoro"
    width: 420
    height: 860
    visible: true

    Label {
        objectName: "placeholderLabel"
        anchors.centerIn: parent
        text: "Savoro"
        font.pixelSize: 28
    }
}
