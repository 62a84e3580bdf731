import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hearthwise
import HearthwiseUI

// The editor's category choice: every category with a check mark for the chosen ones,
// and a row that adds a category by name.
Page {
    id: page
    property AddRecipeViewModel vm
    signal back()

    background: Rectangle { color: Theme.systemGroupedBackground }
    header: Item {
        implicitHeight: Theme.touchTarget
        ModalButton {
            objectName: "categoriesBack"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.localized("Misc.Done")
            systemImage: "checkmark"
            Accessible.name: text
            onClicked: page.back()
        }
        Text {
            anchors.centerIn: parent
            text: Texts.localized("Recipe.Categories")
            font: Theme.headline
            color: Theme.label
        }
    }
    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight + 2 * Theme.padding
        clip: true
        Column {
            id: content
            y: Theme.padding
            width: parent.width
            GroupedSection {
                width: parent.width
                Repeater {
                    model: page.vm ? page.vm.categoryOptions : []
                    GroupedRow {
                        required property var modelData
                        objectName: "category_" + modelData.name
                        text: modelData.name
                        Accessible.name: modelData.name
                        systemImage: modelData.selected ? "checkmark" : ""
                        onClicked: page.vm.toggleCategory(modelData.id)
                    }
                }
                RowLayout {
                    width: parent.width
                    TextField {
                        id: newName
                        objectName: "newCategoryName"
                        Layout.fillWidth: true
                        leftPadding: Theme.padding
                        placeholderText: Texts.localized("AddRecipeCategory.NamePlaceholder")
                        Accessible.name: placeholderText
                        background: null
                        font: Theme.body
                        color: Theme.label
                        onAccepted: add()
                        function add() {
                            if (text.length === 0)
                                return
                            page.vm.addCategoryNamed(text)
                            clear()
                        }
                    }
                    AbstractButton {
                        objectName: "addCategory"
                        implicitWidth: Theme.touchTarget
                        implicitHeight: Theme.touchTarget
                        background: null
                        Accessible.name: Texts.localized("AddRecipe.AddCategory")
                        contentItem: SystemImage { systemName: "plus.circle.fill"; color: Theme.accent; size: 22 }
                        onClicked: newName.add()
                    }
                }
            }
        }
    }
}
