import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// Save while the store has no recipe from this address, then Open, a link to it.
AbstractButton {
    id: button
    property DiscoverDetailModel detail
    property string addPoint
    signal saveRequested(string addPoint)
    objectName: "saveRecipeButton-" + addPoint
    height: 44
    implicitWidth: label.implicitWidth + 16

    SaveRecipeButtonModel {
        id: saveModel
        sourceUrl: button.detail ? button.detail.sourceUrl : ""
    }
    readonly property bool saved: saveModel.saved
    Accessible.name: label.text

    onClicked: saveModel.saved ? Qt.openUrlExternally(saveModel.openLink) : button.saveRequested(button.addPoint)

    background: Item {}
    contentItem: Item {
        Rectangle {
            anchors.centerIn: parent
            width: label.implicitWidth + 16
            height: label.implicitHeight + 10
            radius: height / 2
            color: Theme.accent
            Text {
                id: label
                anchors.centerIn: parent
                text: saveModel.saved ? Texts.localized("Discover.Recipe.Button.Open").toUpperCase()
                                      : Texts.localized("Discover.Recipe.Button.Save")
                font.pixelSize: Theme.footnote.pixelSize
                font.bold: true
                color: "white"
            }
        }
    }
}
