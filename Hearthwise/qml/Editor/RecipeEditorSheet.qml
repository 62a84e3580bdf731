import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hearthwise
import HearthwiseUI

// The recipe editor: Cancel and Done above the loading view, the error view or the
// form. It is opened with a strategy and its inputs, and reports `closed` when the
// model closes it (after Done, once the recipe is stored; or after Cancel).
Item {
    id: root

    property string strategy: "new"
    property string addPoint: "unknown"
    property string recipeId
    property string link
    property var recipe
    readonly property AddRecipeViewModel viewModel: editorModel

    signal closed(bool saved, string recipeId)

    implicitWidth: 540
    implicitHeight: 620

    AddRecipeViewModel {
        id: editorModel
        onClosed: (saved, recipeId) => {
            root.closed(saved, recipeId)
            root.FormSheetPresentationMode.dismiss()
        }
    }
    Component.onCompleted: {
        editorModel.open(strategy, addPoint, recipeId, link, recipe)
        editorModel.logScreen()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.systemGroupedBackground
    }

    // A page pushed from the form (the category checklist) comes back with Done.
    Item {
        id: pushedBar
        visible: stack.depth > 1
        width: parent.width
        height: visible ? Theme.touchTarget + Theme.spacing : 0
        ModalButton {
            objectName: "editorBack"
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.localized("Misc.Done")
            systemImage: "checkmark"
            Accessible.name: text
            onClicked: stack.pop()
        }
        Text {
            anchors.centerIn: parent
            text: Texts.localized("Recipe.Categories")
            font: Theme.headline
            color: Theme.label
        }
    }

    StackView {
        id: stack
        anchors.top: pushedBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        initialItem: editorPage
    }

    Component {
        id: editorPage
        Item {
            Item {
                id: toolbar
                width: parent.width
                height: Theme.touchTarget + Theme.spacing
                ModalButton {
                    objectName: "cancel"
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.localized("Misc.Cancel")
                    systemImage: "xmark"
                    Accessible.name: text
                    onClicked: editorModel.cancel()
                }
                ModalButton {
                    objectName: "save"
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.localized("Misc.Done")
                    systemImage: "checkmark"
                    Accessible.name: text
                    enabled: editorModel.canSave && !editorModel.isSaving
                    onClicked: editorModel.done()
                }
            }
            Item {
                anchors.top: toolbar.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom

                ColumnLayout {
                    objectName: "editorLoading"
                    visible: editorModel.isLoading
                    anchors.centerIn: parent
                    spacing: 16
                    BusyIndicator { running: editorModel.isLoading; Layout.alignment: Qt.AlignHCenter }
                    Text {
                        text: Texts.localized("AddRecipe.Loading")
                        font: Theme.body
                        color: Theme.secondaryLabel
                        Layout.alignment: Qt.AlignHCenter
                    }
                }
                ColumnLayout {
                    objectName: "editorError"
                    visible: !editorModel.isLoading && editorModel.hasError
                    anchors.fill: parent
                    anchors.margins: Theme.padding
                    spacing: Theme.spacing
                    Item { Layout.fillHeight: true }
                    SystemImage {
                        Layout.alignment: Qt.AlignHCenter
                        systemName: "exclamationmark.triangle.fill"
                        color: Theme.systemOrange
                        size: 88
                    }
                    Text {
                        objectName: "editorErrorText"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: editorModel.error
                        font: Theme.body
                        color: Theme.label
                    }
                    Item { Layout.fillHeight: true }
                }
                RecipeEditorForm {
                    objectName: "editorForm"
                    visible: !editorModel.isLoading && !editorModel.hasError
                    anchors.fill: parent
                    vm: editorModel
                    stackView: stack
                    cameraAvailable: camera.available
                    onChoosePhoto: (target) => {
                        picker.target = target
                        picker.open()
                    }
                    onTakePhoto: (target) => {
                        camera.target = target
                        camera.open()
                    }
                }
            }
        }
    }

    // A picked or taken photo goes where it was asked for: "" for the recipe's photo,
    // otherwise the step's row id.
    function photoPicked(target, image) {
        if (target.length === 0)
            editorModel.addPhoto(image)
        else
            editorModel.instructions.addPhoto(editorModel.instructions.indexOf(target), image)
    }
    PhotoPicker {
        id: picker
        property string target
        onSelectedImageEdited: (image) => root.photoPicked(target, image)
    }
    PhotoTaker {
        id: camera
        objectName: "photoTaker"
        property string target
        onSelectedImageEdited: (image) => root.photoPicked(target, image)
    }

    Popup {
        id: saveAlert
        objectName: "saveFailedAlert"
        anchors.centerIn: parent
        modal: true
        visible: editorModel.saveFailed
        closePolicy: Popup.NoAutoClose
        width: Math.min(270, root.width - 40)
        padding: Theme.padding
        background: Rectangle { color: Theme.secondarySystemGroupedBackground; radius: 14 }
        contentItem: ColumnLayout {
            spacing: Theme.spacing
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Texts.localized("Misc.UnknownError")
                font: Theme.headline
                color: Theme.label
            }
            Button {
                objectName: "saveFailedOk"
                Layout.alignment: Qt.AlignHCenter
                text: Texts.localized("Misc.Ok")
                Accessible.name: text
                flat: true
                onClicked: editorModel.dismissSaveError()
            }
        }
    }
}
