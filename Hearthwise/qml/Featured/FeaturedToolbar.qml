import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// The home screen's toolbar: the profile button, and the add-recipe menu (a link from
// the clipboard, or by hand).
Item {
    id: bar
    property FeaturedController controller
    implicitHeight: Theme.touchTarget + Theme.spacing

    AbstractButton {
        id: profileButton
        objectName: "profileButton"
        Accessible.name: Texts.localized("Profile.Title")
        anchors { left: parent.left; leftMargin: Theme.padding; verticalCenter: parent.verticalCenter }
        width: Theme.touchTarget
        height: Theme.touchTarget
        onClicked: bar.controller.showProfile()
        contentItem: SystemImage { systemName: "person.crop.circle"; color: Theme.accent; size: 26 }
        background: null
    }

    AbstractButton {
        id: addButton
        objectName: "addRecipe"
        Accessible.name: Texts.localized("Featured.AddRecipe")
        anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter }
        height: Theme.touchTarget
        onClicked: addMenu.open()
        background: null
        contentItem: RowLayout {
            spacing: 6
            SystemImage { systemName: "note.text.badge.plus"; color: Theme.accent; size: 26 }
            Text { text: Texts.localized("Featured.AddRecipe"); font: Theme.body; color: Theme.accent }
        }

        Menu {
            id: addMenu
            objectName: "addRecipeMenu"
            y: addButton.height
            x: addButton.width - width
            MenuItem {
                objectName: "addRecipeUrl"
                text: Texts.localized("Featured.AddRecipe.Url")
                Accessible.name: text
                icon.source: Theme.symbol("globe", Theme.label)
                onTriggered: bar.controller.addRecipeFromPasteboard()
            }
            MenuItem {
                objectName: "addRecipeManual"
                text: Texts.localized("Featured.AddRecipe.Manual")
                Accessible.name: text
                icon.source: Theme.symbol("square.and.pencil", Theme.label)
                onTriggered: bar.controller.addRecipeManually()
            }
        }
    }
}
