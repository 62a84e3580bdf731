import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// A recipe's row in a list of a RecipeRowListModel: PlainRecipeRow with the recipe
// actions as trailing swipe buttons (delete, favourite, categories; a full swipe
// asks to delete) and as a context menu (press and hold, or the secondary button).
// It only signals: the presenting screen decides what an action does.
//
//     ListView { model: vm.recipes; delegate: RecipeRow { onTapped: open(recipeId) ... } }
SwipeDelegate {
    id: row

    required property int index
    required property string recipeId
    required property string name
    required property string cookingTime
    required property bool isFavorite
    required property string thumbnail
    property bool swipeActions: true

    // `asDrawn`: from the swipe button, for the row as it was drawn; from the menu,
    // the presenter looks the recipe up in its current rows.
    signal changeCategories(bool asDrawn)
    signal changeFavorite()
    signal deleteRequested()

    objectName: "recipeRow-" + recipeId
    Accessible.name: name
    width: ListView.view ? ListView.view.width : implicitWidth
    leftPadding: Theme.padding
    rightPadding: Theme.padding
    topPadding: 10
    bottomPadding: 10
    swipe.enabled: swipeActions

    readonly property string favoriteText: isFavorite ? Texts.localized("Recipe.FromFavorites")
                                                      : Texts.localized("Recipe.ToFavorites")
    readonly property string favoriteSymbol: isFavorite ? "star.slash" : "star"

    contentItem: PlainRecipeRow {
        name: row.name
        cookingTime: row.cookingTime
        thumbnail: row.thumbnail
    }
    // The rows make one inset card: round corners at its two ends, no hairline under
    // the last row.
    readonly property bool firstRow: index === 0
    readonly property bool lastRow: ListView.view ? index === ListView.view.count - 1 : true
    background: Item {
        Rectangle {
            objectName: "recipeRowFill"
            anchors.fill: parent
            radius: row.firstRow || row.lastRow ? Theme.groupedCornerRadius : 0
            color: row.down ? Theme.systemGray5 : Theme.secondarySystemGroupedBackground
        }
        // Square again where the row meets a neighbour (Qt Quick rounds all four
        // corners or none).
        Rectangle {
            visible: row.firstRow !== row.lastRow
            anchors { left: parent.left; right: parent.right }
            y: row.firstRow ? parent.height - height : 0
            height: Math.min(Theme.groupedCornerRadius, parent.height / 2)
            color: row.down ? Theme.systemGray5 : Theme.secondarySystemGroupedBackground
        }
        Rectangle {
            objectName: "recipeRowSeparator"
            visible: !row.lastRow
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: Theme.padding + 80 + Theme.spacing }
            height: 1
            color: Theme.separator
        }
    }

    // A full swipe (most of the row's width) runs the first button. The swipe itself
    // stops at the buttons, so the drag is watched without taking it over.
    property real dragDistance: 0
    PointHandler {
        enabled: row.swipeActions
        onPointChanged: if (active) row.dragDistance = Math.max(row.dragDistance, point.pressPosition.x - point.position.x)
        onActiveChanged: {
            if (!active && row.dragDistance > row.width * 0.6) {
                row.swipe.close()
                row.deleteRequested()
            }
            if (!active)
                row.dragDistance = 0
        }
    }
    swipe.right: Row {
        anchors.right: parent.right
        height: parent.height
        layoutDirection: Qt.RightToLeft
        SwipeButton {
            objectName: "swipeDelete-" + row.recipeId
            text: Texts.localized("Misc.Delete")
            systemImage: "trash"
            tint: Theme.systemRed
            onClicked: row.deleteRequested()
        }
        SwipeButton {
            objectName: "swipeFavorite-" + row.recipeId
            text: row.favoriteText
            systemImage: row.favoriteSymbol
            tint: Theme.systemYellow
            onClicked: row.changeFavorite()
        }
        SwipeButton {
            objectName: "swipeCategories-" + row.recipeId
            text: Texts.localized("Recipe.Categories")
            systemImage: "checklist"
            tint: Theme.systemGray
            onClicked: row.changeCategories(true)
        }
    }

    // The row takes the presses of what lies behind it and reports taps through the
    // attached SwipeDelegate.clicked, so the buttons are plain items.
    component SwipeButton: Rectangle {
        id: button
        property string text
        property string systemImage
        property color tint
        signal clicked()
        width: 76
        height: row.height
        color: tint
        opacity: SwipeDelegate.pressed ? 0.8 : 1
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: button.clicked()
        SwipeDelegate.onClicked: button.clicked()
        onClicked: row.swipe.close()
        Column {
            anchors.centerIn: parent
            spacing: 4
            SystemImage {
                anchors.horizontalCenter: parent.horizontalCenter
                systemName: button.systemImage
                color: "white"
                size: 20
            }
            Text {
                width: button.width - 8
                horizontalAlignment: Text.AlignHCenter
                text: button.text
                font: Theme.caption2
                color: "white"
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
        }
    }

    onPressAndHold: menu.popup()
    SecondaryClickArea { onMenuRequested: menu.popup() }

    // From code or an assistive action: at the row, not wherever the pointer is.
    function openMenu() { menu.popup(row, row.width / 2, row.height / 2) }

    Menu {
        id: menu
        objectName: "recipeRowMenu-" + row.recipeId
        MenuItem {
            objectName: "menuCategories-" + row.recipeId
            text: Texts.localized("Recipe.Categories")
            icon.source: Theme.symbol("checklist", Theme.label)
            onTriggered: row.changeCategories(false)
        }
        MenuItem {
            objectName: "menuFavorite-" + row.recipeId
            text: row.favoriteText
            icon.source: Theme.symbol(row.favoriteSymbol, Theme.label)
            onTriggered: row.changeFavorite()
        }
        MenuSeparator {}
        MenuItem {
            objectName: "menuDelete-" + row.recipeId
            text: Texts.localized("Misc.Delete")
            icon.source: Theme.symbol("trash", Theme.systemRed)
            palette.windowText: Theme.systemRed
            onTriggered: row.deleteRequested()
        }
    }
}
