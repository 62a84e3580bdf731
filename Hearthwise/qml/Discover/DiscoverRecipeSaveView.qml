import QtQuick
import HearthwiseUI
import Hearthwise

// The save row: the recipe's small picture, its name and the save control.
Item {
    id: row
    property DiscoverDetailModel detail
    property string addPoint
    signal saveRequested(string addPoint)
    implicitHeight: Math.max(50, name.implicitHeight) + 24

    Row {
        x: 12
        y: 12
        width: parent.width - 24
        spacing: Theme.spacing
        Rectangle {
            id: picture
            visible: row.detail && row.detail.recipeView.thumbnail !== ""
            width: 50
            height: 50
            radius: 12
            clip: true
            StretchedImage {
                anchors.fill: parent
                source: row.detail ? row.detail.recipeView.thumbnail : ""
            }
        }
        Text {
            id: name
            width: parent.width - (picture.visible ? picture.width + parent.spacing : 0) - button.width - parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: row.detail ? row.detail.recipeView.name : ""
            font.pixelSize: Theme.subheadline.pixelSize
            font.weight: Font.Medium
            maximumLineCount: 3
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            color: Theme.label
        }
        SaveRecipeButton {
            id: button
            anchors.verticalCenter: parent.verticalCenter
            detail: row.detail
            addPoint: row.addPoint
            onSaveRequested: (point) => row.saveRequested(point)
        }
    }
}
