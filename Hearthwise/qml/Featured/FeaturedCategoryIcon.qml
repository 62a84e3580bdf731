import QtQuick
import HearthwiseUI
import Hearthwise

// A category's icon on its colour: its emoji, symbol or numbered picture, with a
// small gear badge for static and smart categories.
Rectangle {
    id: icon
    property var row
    readonly property bool symbolKind: row.imageKind === "systemImage"
    // Numbered category pictures show a tag until the picture set is wired in.
    readonly property string symbolName: symbolKind ? row.imageText : fallbackSymbol
    readonly property string fallbackSymbol: "tag"
    radius: width / 4
    color: Theme.hex(Number(row.colorHex))

    Text {
        visible: icon.row.imageKind === "emoji"
        anchors.centerIn: parent
        text: icon.row.imageText
        font.pixelSize: icon.height * 0.6
    }
    SystemImage {
        visible: icon.row.imageKind !== "emoji"
        anchors.centerIn: parent
        systemName: icon.symbolName
        color: "white"
        size: icon.height * 0.6
    }
    Rectangle {
        visible: icon.row.isSmart
        anchors { right: parent.right; bottom: parent.bottom; margins: -2 }
        width: icon.width * 0.45
        height: width
        radius: width / 2
        color: icon.color
        border.color: "white"
        SystemImage { anchors.centerIn: parent; systemName: "gearshape.fill"; color: "white"; size: parent.width * 0.7 }
    }
}
