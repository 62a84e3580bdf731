import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI

// An entry for short tags above the tags as chips. The owner holds the list:
//
//     TaggerView {
//         placeholder: Texts.localized("...InputPlaceholder")
//         tags: editor.ingredientList
//         onTagsEdited: (tags) => editor.ingredientList = tags
//     }
//
// Return, the add button or a typed comma add the entry in lower case; a tap on
// a chip removes that tag.
ColumnLayout {
    id: root

    property string placeholder
    property var tags: []
    signal tagsEdited(var tags)

    spacing: 0

    TaggerController {
        id: tagger
        tags: root.tags
        onTagsEdited: (tags) => root.tagsEdited(tags)
    }

    RowLayout {
        Layout.fillWidth: true
        TextField {
            id: entry
            objectName: "tagEntry"
            Layout.fillWidth: true
            placeholderText: root.placeholder
            inputMethodHints: Qt.ImhNoAutoUppercase
            text: tagger.newTag
            // Only the user's edits run the comma rule, not the text shown at first.
            onTextEdited: tagger.editNewTag(text)
            onAccepted: tagger.addTag()
        }
        Button {
            objectName: "tagAddButton"
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            enabled: tagger.canAdd
            onClicked: tagger.addTag()
            background: Rectangle {
                radius: 8
                color: Qt.alpha(Theme.accentLight, 0.2)
            }
            contentItem: Item {
                SystemImage {
                    anchors.centerIn: parent
                    systemName: "plus"
                    color: Theme.accent
                    size: 20
                    opacity: parent.parent.enabled ? 1 : 0.4
                }
            }
        }
    }

    TagFlowLayout {
        objectName: "tagList"
        Layout.fillWidth: true
        Layout.topMargin: 8
        Layout.preferredHeight: implicitHeight
        Repeater {
            model: tagger.tags
            delegate: Item {
                id: chip
                required property string modelData
                objectName: "tag_" + modelData
                // The outer padding keeps 8 points between neighbouring chips and lines.
                width: chipBody.implicitWidth + 8
                height: chipBody.implicitHeight + 8
                Rectangle {
                    id: chipBody
                    x: 4; y: 4
                    implicitWidth: chipRow.implicitWidth + 12
                    implicitHeight: chipRow.implicitHeight + 12
                    width: implicitWidth
                    height: implicitHeight
                    radius: 5
                    color: Theme.accentLight
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 2
                        Text {
                            leftPadding: 2
                            text: chip.modelData.toLowerCase()
                            font.pixelSize: Theme.callout.pixelSize
                            font.family: Theme.callout.family
                            font.bold: true
                            color: "white"
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        SystemImage {
                            systemName: "xmark.circle.fill"
                            color: "white"
                            opacity: 0.4
                            size: 16
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
                TapHandler { onTapped: tagger.removeTag(chip.modelData) }
            }
        }
    }
}
