import QtQuick
import HearthwiseUI
import Hearthwise

// The save square after the end of a discovered recipe.
Column {
    id: square
    property DiscoverDetailModel detail
    property string addPoint
    signal saveRequested(string addPoint)
    spacing: Theme.spacing
    topPadding: 24
    bottomPadding: 24

    Rectangle {
        visible: square.detail && square.detail.recipeView.thumbnail !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        width: 96
        height: 96
        radius: 12
        clip: true
        StretchedImage {
            anchors.fill: parent
            source: square.detail ? square.detail.recipeView.thumbnail : ""
        }
    }
    Text {
        width: square.width - 48
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: square.detail ? square.detail.recipeView.name : ""
        font.pixelSize: Theme.title3.pixelSize
        font.weight: Font.Medium
        color: Theme.label
    }
    SaveRecipeButton {
        anchors.horizontalCenter: parent.horizontalCenter
        detail: square.detail
        addPoint: square.addPoint
        onSaveRequested: (point) => square.saveRequested(point)
    }
}
