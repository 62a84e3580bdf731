import QtQuick
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// A recipe as a list row without actions: the thumbnail, the name (wrapping, never
// cut) and, when known, the cooking time under it with a clock.
RowLayout {
    id: root

    property string name
    property string cookingTime
    property string thumbnail

    spacing: Theme.spacing

    RecipeThumbnail {
        objectName: "recipeRowThumbnail"
        Layout.preferredWidth: 80
        Layout.preferredHeight: 60
        Layout.alignment: Qt.AlignVCenter
        thumbnail: root.thumbnail
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        spacing: 10
        Text {
            objectName: "recipeRowName"
            Layout.fillWidth: true
            text: root.name
            textFormat: Text.PlainText
            font: Theme.body
            color: Theme.label
            wrapMode: Text.Wrap
        }
        RowLayout {
            objectName: "recipeRowCookingTime"
            visible: root.cookingTime.length > 0
            spacing: Theme.spacing
            SystemImage {
                systemName: "clock"
                color: Theme.systemGray
                size: 15
            }
            Text {
                text: root.cookingTime
                textFormat: Text.PlainText
                font: Theme.subheadline
                color: Theme.systemGray
            }
        }
    }
}
