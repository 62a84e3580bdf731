import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// A category row in edit mode: a delete control (not for static categories), icon,
// name, the edit button (not for static categories) and the handle that drags the
// row to another place, committed as one move when it is let go.
Item {
    id: editView
    property FeaturedController controller
    property var row
    property int rowHeight: 54
    property int rowCount: 0
    readonly property bool dragging: drag.active
    // Rows the drag has passed, down positive, kept until it is let go.
    property int steps: 0

    anchors.fill: parent
    transform: Translate { y: editView.dragging ? drag.translation.y : 0 }

    Rectangle {
        anchors.fill: parent
        color: Theme.secondarySystemGroupedBackground
        radius: Theme.groupedCornerRadius
        border.color: editView.dragging ? Theme.separator : "transparent"
    }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.spacing }
        spacing: 12
        AbstractButton {
            objectName: "deleteCategory-" + editView.row.categoryId
            visible: !editView.row.isStatic
            Accessible.name: Texts.localized("Misc.Delete")
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            onClicked: editView.controller.confirmDeleteCategoryAt([editView.row.index])
            background: null
            contentItem: SystemImage { systemName: "minus.circle.fill"; color: Theme.systemRed; size: 22 }
        }
        CategoryIcon {
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            image: ({kind: editView.row.imageKind, text: editView.row.imageText, number: editView.row.imageNumber})
            colorHex: Number(editView.row.colorHex)
            isSmart: editView.row.isSmart
        }
        Text {
            Layout.fillWidth: true
            text: editView.row.name
            textFormat: Text.PlainText
            font: Theme.body
            color: Theme.label
            elide: Text.ElideRight
        }
        AbstractButton {
            objectName: "editCategory-" + editView.row.categoryId
            visible: !editView.row.isStatic
            Accessible.name: Texts.localized("Featured.RecipeCategory.EditCategory")
            Layout.preferredWidth: 44
            Layout.fillHeight: true
            onClicked: editView.controller.editCategory(editView.row.categoryId)
            background: null
            // The button fills the row's height for a large tap area; the symbol keeps
            // its size in the middle instead of being stretched over it.
            contentItem: Item {
                SystemImage {
                    anchors.centerIn: parent
                    systemName: "info.circle"
                    color: Theme.accent
                    size: 24
                }
            }
        }
        Rectangle {
            visible: !editView.row.isStatic
            Layout.preferredWidth: 1
            Layout.preferredHeight: editView.rowHeight * 0.6
            color: Theme.separator
        }
        Item {
            id: handle
            objectName: "moveCategory-" + editView.row.categoryId
            Accessible.name: editView.row.name
            Layout.preferredWidth: 36
            Layout.fillHeight: true
            SystemImage { anchors.centerIn: parent; systemName: "line.3.horizontal"; color: Theme.systemGray2; size: 20 }
            DragHandler {
                id: drag
                target: null
                xAxis.enabled: false
                onTranslationChanged: if (active) editView.steps = Math.round(translation.y / editView.rowHeight)
                onActiveChanged: {
                    if (active) {
                        editView.steps = 0
                        return
                    }
                    const from = editView.row.index
                    const to = Math.max(0, Math.min(editView.rowCount - 1, from + editView.steps))
                    // The destination is the place before which the row goes.
                    if (to !== from)
                        editView.controller.viewModel.moveCategory(from, to > from ? to + 1 : to)
                }
            }
        }
    }
}
