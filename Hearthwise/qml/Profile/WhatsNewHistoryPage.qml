import QtQuick
import HearthwiseUI
import Hearthwise

// Every version's new features, the newest version first.
ProfilePageFrame {
    id: page
    objectName: "whatsNewHistoryPage"
    property ProfileViewModel model
    Component.onCompleted: model.screenAppeared("What's new")

    Repeater {
        model: page.model.whatsNewHistory
        Column {
            required property var modelData
            objectName: "history-" + modelData.version
            width: page.width
            spacing: 6
            Text {
                x: Theme.padding
                text: modelData.version
                font: Theme.footnote
                color: Theme.secondaryLabel
            }
            Repeater {
                model: modelData.options
                Column {
                    required property var modelData
                    x: Theme.padding
                    width: page.width - 2 * Theme.padding
                    spacing: 5
                    Text {
                        width: parent.width
                        text: modelData.title
                        font.pixelSize: Theme.subheadline.pixelSize
                        font.bold: true
                        color: Theme.label
                        wrapMode: Text.WordWrap
                    }
                    Text {
                        width: parent.width
                        text: modelData.description
                        font: Theme.subheadline
                        color: Theme.systemGray
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }
    }
}
