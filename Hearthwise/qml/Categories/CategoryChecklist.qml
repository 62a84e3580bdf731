import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// The category checklist. Push it (CategoryPickerRow does) or embed it; it
// works only on what its owner binds and reports each change as a signal:
//
//     CategoryChecklist {
//         options: vm.allCategories               // opaque list of categories
//         selected: vm.selectedCategories
//         onSelectedEdited: (list) => vm.selectedCategories = list
//         onOptionsEdited: (list) => vm.allCategories = list       // deletion, reordering
//         hasAddOption: true                                       // the add row
//         onCategoryAdded: (category) => vm.insertCategory(category)
//         compoundTypes: [1, 2, 0]                                 // and, or, not; [] for none
//         compound: vm.compound
//         onCompoundEdited: (raw) => vm.compound = raw
//     }
Page {
    id: root
    objectName: "categoryChecklist"

    property alias options: picker.options
    property alias selected: picker.selected
    property alias compoundTypes: picker.compoundTypes
    property alias compound: picker.compound
    property alias hasAddOption: picker.hasAddOption

    signal optionsEdited(var options)
    signal selectedEdited(var selected)
    signal compoundEdited(int compound)
    signal categoryAdded(var category)

    readonly property RecipeCategoryPickerView model: picker
    property bool showAddOption: false

    RecipeCategoryPickerView {
        id: picker
        onOptionsEdited: (list) => root.optionsEdited(list)
        onSelectedEdited: (list) => root.selectedEdited(list)
        onCompoundEdited: (raw) => root.compoundEdited(raw)
        onCategoryAdded: (category) => root.categoryAdded(category)
    }

    StackView.onActivated: picker.appeared()
    Component.onCompleted: if (!StackView.view) picker.appeared()

    background: Rectangle { color: Theme.systemGroupedBackground }

    FormSheet {
        id: addSheet
        anchors.fill: parent
        horizontalSizeClass: FormSheetPresentation.Compact
        isPresented: root.showAddOption
        onIsPresentedEdited: (value) => root.showAddOption = value
        onDismiss: picker.addSheetClosed()
        sheet: Component {
            CategoryEditSheet {
                currentCategoryList: picker.options
                onAccepted: (category) => { picker.setNewCategory(category); root.showAddOption = false }
                onCancelled: root.showAddOption = false
            }
        }
        onIsPresentedChanged: if (!isPresented) picker.addSheetClosed()

        ListView {
            id: list
            objectName: "categoryChecklistList"
            anchors.fill: parent
            topMargin: Theme.padding
            bottomMargin: Theme.padding
            clip: true
            model: picker
            spacing: 0

            header: Column {
                width: list.width
                spacing: 20
                bottomPadding: 20

                GroupedSection {
                    width: parent.width
                    visible: picker.hasCompoundSection
                    footer: picker.compoundDescription
                    Item {
                        width: parent.width
                        height: Math.max(Theme.touchTarget, compoundRow.implicitHeight + 16)
                        RowLayout {
                            id: compoundRow
                            anchors.verticalCenter: parent.verticalCenter
                            x: Theme.padding
                            spacing: 8
                            Button {
                                id: compoundChip
                                objectName: "categoryChecklistCompound"
                                Accessible.name: picker.compoundTitle
                                leftPadding: 8
                                rightPadding: 8
                                topPadding: 4
                                bottomPadding: 4
                                onClicked: compoundMenu.open()
                                background: Rectangle { radius: 8; color: Theme.systemGroupedBackground }
                                contentItem: RowLayout {
                                    spacing: 4
                                    Text { text: picker.compoundTitle; font: Theme.callout; color: Theme.label }
                                    SystemImage { systemName: "chevron.up.chevron.down"; color: Theme.label; size: 12 }
                                }
                                Menu {
                                    id: compoundMenu
                                    objectName: "categoryChecklistCompoundMenu"
                                    Repeater {
                                        model: picker.compoundChoices
                                        MenuItem {
                                            required property var modelData
                                            objectName: "categoryChecklistCompound_" + modelData.rawValue
                                            text: modelData.title
                                            checkable: true
                                            checked: modelData.rawValue === picker.compound
                                            onTriggered: picker.chooseCompound(modelData.rawValue)
                                        }
                                    }
                                }
                            }
                            Text {
                                text: Texts.localized("AddRecipeCategory.CategoryPicker.CompoundTypeLabel")
                                font: Theme.callout
                                color: Theme.label
                            }
                        }
                    }
                }

                GroupedSection {
                    width: parent.width
                    visible: picker.hasAddOption
                    GroupedRow {
                        objectName: "categoryChecklistAddRow"
                        Accessible.name: text
                        showsSeparator: false
                        systemImage: "plus.circle.fill"
                        text: Texts.localized("AddRecipe.AddCategory")
                        onClicked: root.showAddOption = true
                    }
                }
            }

            delegate: Item {
                id: rowItem
                required property int index
                required property string categoryId
                required property string name
                required property bool isSmart
                required property bool isChecked
                required property bool canDelete
                width: list.width
                height: row.height
                z: dragHandle.active ? 2 : 0
                transform: Translate { y: dragHandle.active ? dragHandle.translation.y : 0 }

                Rectangle {
                    x: Theme.groupedInset
                    width: parent.width - 2 * Theme.groupedInset
                    height: parent.height
                    color: Theme.secondarySystemGroupedBackground
                    radius: (rowItem.index === 0 || rowItem.index === list.count - 1) ? Theme.groupedCornerRadius : 0
                }

                SwipeDelegate {
                    id: row
                    objectName: "categoryRow_" + rowItem.categoryId
                    Accessible.name: rowItem.name
                    x: Theme.groupedInset
                    width: parent.width - 2 * Theme.groupedInset
                    // Rules pick a smart category's recipes: its row shows but takes no tap.
                    enabled: !rowItem.isSmart
                    leftPadding: Theme.padding
                    rightPadding: Theme.padding
                    onClicked: picker.tap(rowItem.index)
                    swipe.enabled: rowItem.canDelete
                    background: Rectangle { color: row.down ? Theme.systemGray5 : "transparent" }
                    contentItem: RowLayout {
                        Text {
                            Layout.fillWidth: true
                            text: rowItem.name
                            font: Theme.body
                            color: rowItem.isSmart ? Theme.systemGray : Theme.label
                            elide: Text.ElideRight
                        }
                        SystemImage {
                            objectName: "categoryCheck_" + rowItem.categoryId
                            visible: rowItem.isChecked
                            systemName: "checkmark"
                            color: Theme.accent
                            size: 18
                        }
                        // Drag the handle to move the row; the move is made once, on release.
                        SystemImage {
                            objectName: "categoryMove_" + rowItem.categoryId
                            Accessible.name: "move " + rowItem.name
                            systemName: "line.3.horizontal"
                            color: Theme.tertiaryLabel
                            size: 18
                            DragHandler {
                                id: dragHandle
                                target: null
                                yAxis.enabled: true
                                xAxis.enabled: false
                                onActiveChanged: if (!active) {
                                    const steps = Math.round(translation.y / rowItem.height)
                                    const to = Math.max(0, Math.min(list.count - 1, rowItem.index + steps))
                                    if (to !== rowItem.index)
                                        picker.move(rowItem.index, to)
                                }
                            }
                        }
                    }
                    swipe.right: Rectangle {
                        width: 88
                        height: row.height
                        anchors.right: parent.right
                        color: Theme.systemRed
                        Text {
                            anchors.centerIn: parent
                            text: Texts.localized("Misc.Delete")
                            color: "white"
                            font: Theme.body
                        }
                        TapHandler {
                            objectName: "categoryDelete_" + rowItem.categoryId
                            onTapped: { row.swipe.close(); picker.requestDeletion(rowItem.index) }
                        }
                    }
                }
                Rectangle {
                    visible: rowItem.index < list.count - 1
                    anchors.bottom: parent.bottom
                    x: Theme.groupedInset + Theme.padding
                    width: parent.width - 2 * Theme.groupedInset - Theme.padding
                    height: 1
                    color: Theme.separator
                }
            }
        }
    }

    Dialog {
        id: deletionDialog
        objectName: "categoryDeletionDialog"
        anchors.centerIn: parent
        modal: true
        visible: picker.deletionPending
        title: picker.deletionTitle
        onClosed: if (picker.deletionPending) picker.cancelDeletion()
        contentItem: Text {
            text: Texts.localized("Featured.RecipeCategory.DeleteCategoryConfirm.message")
            wrapMode: Text.WordWrap
            font: Theme.body
            color: Theme.label
        }
        footer: RowLayout {
            spacing: Theme.spacing
            Item { Layout.fillWidth: true }
            Button {
                objectName: "categoryDeletionCancel"
                Accessible.name: text
                text: Texts.localized("Misc.Cancel")
                onClicked: picker.cancelDeletion()
            }
            Button {
                objectName: "categoryDeletionConfirm"
                Accessible.name: text
                text: Texts.localized("Misc.Delete")
                palette.buttonText: Theme.systemRed
                onClicked: picker.confirmDeletion()
            }
        }
    }
}
