import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// One recipe tile: the thumbnail (the recipe picture, else the app's placeholder)
// with the cooking time over a shade at its foot, and two lines for the name.
AbstractButton {
    id: tile
    required property string recipeId
    required property string name
    required property string cookingTime
    required property string thumbnail

    objectName: "recipeTile-" + recipeId
    Accessible.name: name
    width: 140
    implicitHeight: picture.height + nameText.height + Theme.spacing
    background: null

    contentItem: Column {
        spacing: Theme.spacing
        Rectangle {
            id: picture
            width: tile.width
            height: Math.round(tile.width * 3 / 4)
            radius: 5
            color: "transparent"
            RecipeThumbnail {
                anchors.fill: parent
                thumbnail: tile.thumbnail
                radius: 5
            }
            Rectangle {
                visible: tile.cookingTime.length > 0
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0.5; color: "transparent" }
                    GradientStop { position: 0.75; color: Qt.rgba(0, 0, 0, 0.05) }
                    GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.3) }
                }
            }
            Row {
                visible: tile.cookingTime.length > 0
                anchors { left: parent.left; bottom: parent.bottom; margins: 8 }
                spacing: 4
                SystemImage { systemName: "clock"; color: "white"; size: 12; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    objectName: "cookingTime"
                    text: tile.cookingTime
                    font.pixelSize: Theme.caption.pixelSize
                    font.bold: true
                    color: "white"
                }
            }
        }
        Text {
            id: nameText
            width: tile.width
            height: Math.ceil(fontMetrics.lineSpacing * 2)
            text: tile.name
            font.pixelSize: Theme.caption.pixelSize
            font.weight: Font.Medium
            color: Theme.label
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            verticalAlignment: Text.AlignTop
            FontMetrics { id: fontMetrics; font: nameText.font }
        }
    }
}
