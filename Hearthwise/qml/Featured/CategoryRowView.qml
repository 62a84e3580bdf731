import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// A category row outside edit mode: icon, name and recipe count; a tap opens the
// category's recipes. A user category also swipes open to Delete and Categories and
// has a context menu (press and hold, or the secondary button) with the same two.
SwipeDelegate {
    id: rowView
    property FeaturedController controller
    property var row
    readonly property bool dragging: false

    signal open()

    anchors.fill: parent
    leftPadding: Theme.padding
    rightPadding: Theme.padding
    Accessible.name: row.name
    swipe.enabled: !row.isStatic
    onClicked: if (swipe.position === 0) open()
    swipe.onCompleted: {
        swipe.close()
        controller.confirmDeleteCategory(row.categoryId)
    }
    onPressAndHold: if (!row.isStatic) openContextMenu()

    // The menu is made the first time it is asked for: it costs more than the rest of
    // the row, and a start makes many rows and opens no menu.
    property Menu contextMenu: null
    function openContextMenu() {
        if (!contextMenu)
            contextMenu = contextMenuComponent.createObject(rowView)
        contextMenu.popup()
    }

    SecondaryClickArea { onMenuRequested: if (!rowView.row.isStatic) rowView.openContextMenu() }

    background: Rectangle {
        color: rowView.down ? Theme.systemGray5 : Theme.secondarySystemGroupedBackground
        radius: Theme.groupedCornerRadius
    }
    contentItem: RowLayout {
        spacing: 12
        CategoryIcon {
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            image: ({kind: rowView.row.imageKind, text: rowView.row.imageText, number: rowView.row.imageNumber})
            colorHex: Number(rowView.row.colorHex)
            isSmart: rowView.row.isSmart
        }
        Text {
            objectName: "categoryName"
            Layout.fillWidth: true
            text: rowView.row.name
            textFormat: Text.PlainText
            font: Theme.body
            color: Theme.label
            elide: Text.ElideRight
        }
        Text {
            objectName: "recipeCount"
            text: Number(rowView.row.numberOfRecipes).toString()
            font: Theme.body
            color: Theme.systemGray
        }
        SystemImage { systemName: "chevron.right"; color: Theme.tertiaryLabel; size: 14 }
    }

    swipe.right: Row {
        anchors.right: parent.right
        height: parent.height
        AbstractButton {
            objectName: "swipeDelete-" + rowView.row.categoryId
            width: 74
            height: parent.height
            text: Texts.localized("Misc.Delete")
            Accessible.name: text
            onClicked: {
                rowView.swipe.close()
                rowView.controller.confirmDeleteCategory(rowView.row.categoryId)
            }
            background: Rectangle { color: Theme.systemRed }
            contentItem: Column {
                spacing: 2
                SystemImage { anchors.horizontalCenter: parent.horizontalCenter; systemName: "trash"; color: "white"; size: 18 }
                Text { anchors.horizontalCenter: parent.horizontalCenter; text: Texts.localized("Misc.Delete"); font: Theme.caption2; color: "white" }
            }
        }
        AbstractButton {
            objectName: "swipeEdit-" + rowView.row.categoryId
            width: 74
            height: parent.height
            text: Texts.localized("Recipe.Categories")
            Accessible.name: text
            onClicked: {
                rowView.swipe.close()
                rowView.controller.editCategory(rowView.row.categoryId)
            }
            background: Rectangle { color: Theme.systemGray }
            contentItem: Column {
                spacing: 2
                SystemImage { anchors.horizontalCenter: parent.horizontalCenter; systemName: "info.circle"; color: "white"; size: 18 }
                Text { anchors.horizontalCenter: parent.horizontalCenter; text: Texts.localized("Recipe.Categories"); font: Theme.caption2; color: "white" }
            }
        }
    }

    Component {
        id: contextMenuComponent
        Menu {
            objectName: "contextMenu-" + rowView.row.categoryId
            MenuItem {
                objectName: "contextEdit"
                text: Texts.localized(rowView.row.isSmart ? "Featured.RecipeCategory.EditSmartCategory"
                                                          : "Featured.RecipeCategory.EditCategory")
                icon.source: Theme.symbol("info.circle", Theme.label)
                onTriggered: rowView.controller.editCategory(rowView.row.categoryId)
            }
            MenuItem {
                objectName: "contextDelete"
                text: Texts.localized("Misc.Delete")
                icon.source: Theme.symbol("trash", Theme.systemRed)
                onTriggered: rowView.controller.confirmDeleteCategory(rowView.row.categoryId)
            }
        }
    }
}
