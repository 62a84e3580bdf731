import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import HearthwiseUI

// Our share sheet: what is shared, and what can be done with it here (copy it, save
// it to a file, open it with the desktop's default program). It rises from the bottom
// of its window; any activity carried out, or a close, dismisses it.
Popup {
    id: sheet
    objectName: "activityView"

    // Texts, web links (url) and files (file: url) to share.
    property var activityItems: []
    // Kept for callers that name extra activities; this sheet has none of its own.
    property var applicationActivities: []
    property var excludedActivityTypes: []
    // The name a save proposes for a text.
    property string textFileName
    readonly property ActivityController controller: controller

    signal dismissed()

    parent: Overlay.overlay
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    width: parent ? Math.min(parent.width, 520) : 360
    // Summed by hand: a Popup does not follow its column's implicit height here.
    height: handle.height + titleRow.height + actionsBox.height
            + (failureText.visible ? failureText.height + Theme.spacing : 0)
            + 2 * Theme.spacing + topPadding + bottomPadding
    padding: Theme.padding
    onClosed: sheet.dismissed()

    ActivityController {
        id: controller
        activityItems: sheet.activityItems
        excludedActivityTypes: sheet.excludedActivityTypes
        textFileName: sheet.textFileName
        onCompleted: sheet.close()
    }

    background: Rectangle {
        color: Theme.systemGroupedBackground
        radius: 14
        // Square bottom corners: the sheet sits on the window's edge.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    contentItem: Column {
        id: sheetContent
        spacing: Theme.spacing
        Rectangle {
            id: handle
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36; height: 5; radius: 2.5
            color: Theme.systemGray3
        }
        Item {
            id: titleRow
            width: parent.width
            height: closeButton.height
            Text {
                objectName: "activityItemTitle"
                anchors.left: parent.left
                anchors.right: closeButton.left
                anchors.verticalCenter: parent.verticalCenter
                text: controller.itemTitles.join("\n")
                textFormat: Text.PlainText
                maximumLineCount: 2
                elide: Text.ElideRight
                wrapMode: Text.Wrap
                font: Theme.headline
                color: Theme.label
            }
            XmarkButton {
                id: closeButton
                objectName: "activityViewClose"
                Accessible.name: Texts.localized("Misc.Close")
                anchors.right: parent.right
                onClicked: sheet.close()
            }
        }
        Rectangle {
            id: actionsBox
            width: parent.width
            height: actions.implicitHeight
            radius: Theme.groupedCornerRadius
            color: Theme.secondarySystemGroupedBackground
            Column {
                id: actions
                width: parent.width
                Repeater {
                    model: controller.activities
                    ItemDelegate {
                        required property var modelData
                        required property int index
                        objectName: "activity-" + modelData.type
                        Accessible.name: modelData.title
                        width: actions.width
                        height: Theme.touchTarget + 4
                        contentItem: Row {
                            spacing: Theme.spacing
                            SystemImage {
                                anchors.verticalCenter: parent.verticalCenter
                                systemName: modelData.symbol
                                color: Theme.accent
                                size: 22
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.title
                                font: Theme.body
                                color: Theme.label
                            }
                        }
                        background: Rectangle {
                            color: parent.down ? Theme.systemGray5 : "transparent"
                            radius: Theme.groupedCornerRadius
                            Rectangle {
                                visible: index > 0
                                x: Theme.padding
                                width: parent.width - Theme.padding
                                height: 1
                                color: Theme.separator
                            }
                        }
                        onClicked: sheet.perform(modelData.type)
                    }
                }
            }
        }
        Text {
            id: failureText
            objectName: "activityFailure"
            visible: controller.failure.length > 0
            width: parent.width
            text: controller.failure
            wrapMode: Text.Wrap
            font: Theme.footnote
            color: Theme.systemRed
        }
    }

    function perform(type) {
        if (type === "copy")
            controller.copy()
        else if (type === "open")
            controller.open()
        else if (type === "save") {
            saveDialog.currentFolder = controller.saveFolder
            saveDialog.selectedFile = controller.suggestedFileUrl()
            saveDialog.open()
        }
    }

    FileDialog {
        id: saveDialog
        objectName: "activitySaveDialog"
        fileMode: FileDialog.SaveFile
        onAccepted: controller.saveTo(selectedFile)
    }
}
