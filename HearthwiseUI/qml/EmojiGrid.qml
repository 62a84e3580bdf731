import QtQuick
import QtQuick.Controls
import HearthwiseUI

// Every emoji of the Unicode emoji list, under the list's group names; a tap
// reports the emoji in `picked`.
ListView {
    id: root

    signal picked(string emoji)
    property real cellSize: 40

    clip: true
    implicitWidth: 360
    implicitHeight: 300
    model: EmojiCatalog {}
    spacing: 8
    delegate: Column {
        id: group
        required property string name
        required property var emoji
        width: root.width
        spacing: 4
        Text { text: group.name; font: Theme.footnote; color: Theme.secondaryLabel; leftPadding: 4 }
        Flow {
            width: parent.width
            Repeater {
                model: group.emoji
                delegate: AbstractButton {
                    required property string modelData
                    width: root.cellSize
                    height: root.cellSize
                    contentItem: Text {
                        text: modelData
                        // Named, not left to fallback: otherwise a text font that has a
                        // glyph for one part of a sequence (the fog of "face in clouds")
                        // splits it into two pictures.
                        font.family: "Noto Color Emoji"
                        font.pixelSize: root.cellSize * 0.7
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle { radius: 6; color: parent.down ? Theme.systemGray5 : "transparent" }
                    onClicked: root.picked(modelData)
                }
            }
        }
    }
}
