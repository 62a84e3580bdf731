import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// The categories of the home screen: a header with the sync spinner and the
// Edit/Done button; in edit mode the hide-empty switch, the add-category row and
// every managed category (movable, deletable unless static), otherwise the visible
// ones, each opening its recipe list. A row is made when it comes near the screen
// and kept from then on: a start with many categories builds only the first few.
Column {
    id: section
    objectName: "categorySection"
    property FeaturedController controller
    readonly property FeaturedViewModel viewModel: controller.viewModel
    readonly property bool editing: controller.editMode
    readonly property var rows: editing ? viewModel.allCategoryList : viewModel.visibleCategoryList
    readonly property int rowHeight: 54
    // The part of the section on screen, in its own coordinates (all of it unless the
    // screen says otherwise), and how far beyond it rows are made ahead.
    property real shownTop: 0
    property real shownBottom: height
    readonly property real preload: 2 * rowHeight
    // Where the first category row starts: the card's top, then the switch and the
    // add row, which take room only in edit mode.
    readonly property real firstRowTop: card.y + (editing ? 2 * rowHeight : 0)

    signal open(string categoryId)

    spacing: 6

    RowLayout {
        x: Theme.groupedInset + Theme.padding / 2
        width: section.width - 2 * x
        height: Theme.touchTarget
        ActivityIndicator {
            objectName: "syncIndicator"
            visible: section.viewModel.showRecipesDownloadingIndicator
            isAnimating: visible
        }
        Item { Layout.fillWidth: true }
        AbstractButton {
            id: editButton
            objectName: "editCategoriesButton"
            text: Texts.localized(section.editing ? "Misc.Done" : "Misc.Edit")
            Accessible.name: text
            onClicked: section.controller.toggleEditMode()
            background: null
            contentItem: Text { text: editButton.text; font: Theme.body; color: Theme.accent }
        }
    }

    GroupedSection {
        id: card
        width: section.width

        Switch {
            id: hideEmpty
            objectName: "hideEmptyCategories"
            visible: section.editing
            width: parent.width
            height: visible ? section.rowHeight : 0
            leftPadding: Theme.padding
            rightPadding: Theme.padding
            text: Texts.localized("Featured.HideEmptyCategories")
            Accessible.name: text
            checked: section.viewModel.hideEmptyCategories
            onToggled: section.viewModel.hideEmptyCategories = checked
            contentItem: Text {
                text: hideEmpty.text
                font: Theme.body
                color: Theme.label
                verticalAlignment: Text.AlignVCenter
                rightPadding: hideEmpty.indicator.width + Theme.spacing
            }
            indicator: Rectangle {
                x: hideEmpty.width - width - hideEmpty.rightPadding
                anchors.verticalCenter: parent.verticalCenter
                width: 51; height: 31; radius: 15.5
                color: hideEmpty.checked ? Theme.systemGreen : Theme.systemGray5
                Rectangle {
                    x: hideEmpty.checked ? parent.width - width - 2 : 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: 27; height: 27; radius: 13.5
                    color: "white"
                    border.color: Theme.systemGray4
                }
            }
        }
        GroupedRow {
            objectName: "addCategoryButton"
            visible: section.editing
            height: visible ? section.rowHeight : 0
            systemImage: "plus.circle.fill"
            text: Texts.localized("AddRecipe.AddCategory")
            Accessible.name: text
            onClicked: section.controller.addCategory()
        }

        Repeater {
            id: repeater
            model: section.rows
            delegate: Loader {
                id: rowLoader
                required property int index
                required property string categoryId
                required property string name
                required property int numberOfRecipes
                required property bool isStatic
                required property bool isSmart
                required property var colorHex
                required property string imageKind
                required property string imageText
                required property var imageNumber
                property bool showsSeparator: true
                // From the index, not from y: the column places its rows only after
                // they were all made, and until then every row stands at the top.
                readonly property real rowTop: section.firstRowTop + index * section.rowHeight
                readonly property bool nearScreen: rowTop < section.shownBottom + section.preload
                                                   && rowTop + height > section.shownTop - section.preload
                property bool wasNear: false
                onNearScreenChanged: if (nearScreen) wasNear = true
                objectName: categoryId
                width: card.width - 2 * Theme.groupedInset
                height: section.rowHeight
                z: item && item.dragging ? 10 : 0
                active: wasNear || nearScreen
                sourceComponent: section.editing ? editRow : normalRow

                Component {
                    id: normalRow
                    CategoryRowView {
                        controller: section.controller
                        row: rowLoader
                        onOpen: section.open(rowLoader.categoryId)
                    }
                }
                Component {
                    id: editRow
                    CategoryRowEditView {
                        controller: section.controller
                        row: rowLoader
                        rowHeight: section.rowHeight
                        rowCount: repeater.count
                    }
                }
            }
        }
    }
}
