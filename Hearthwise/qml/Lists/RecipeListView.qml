import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// The recipe list of one category: the rows in the remembered sort, the sort menu,
// the row actions (swipe buttons and context menu), the delete confirmation and the
// categories sheet. It sits in a StackView and pushes the recipe detail there; a
// recipe that the navigation model selects is scrolled to and pushed.
FormSheet {
    id: screen
    objectName: "recipeListView"

    required property RecipeListViewModel viewModel
    // Whether this screen is the current page of its stack (set by the page).
    property bool active: true
    property bool showsBack: false
    property StackView stack
    signal back()

    // The pushed recipe of a selection, so that coming back clears the selection.
    property bool pushedSelection: false

    function openRecipe(recipeId, openPoint) {
        if (!screen.stack)
            return
        screen.stack.push(Qt.resolvedUrl("../Recipe/RecipeDetailPage.qml"), {recipeId: recipeId, openPoint: openPoint})
    }
    function openSelection() {
        const id = screen.viewModel.selectedRecipeId
        if (id === "" || !screen.stack || screen.pushedSelection)
            return
        const index = screen.viewModel.recipes.indexOf(id)
        // A list pushed together with its selection (a link into a category) has no
        // rows yet: the recipe opens once they are in.
        if (index < 0 && screen.viewModel.recipes.count === 0)
            return
        if (index >= 0)
            list.positionViewAtIndex(index, ListView.Contain)
        // A recipe that is not in the list opens an empty screen: the detail loads it by id or shows nothing.
        screen.pushedSelection = true
        screen.openRecipe(index >= 0 ? id : "", screen.viewModel.selectedOpenPoint)
    }

    onActiveChanged: {
        if (active) {
            viewModel.screenAppeared()
            if (pushedSelection) {
                pushedSelection = false
                viewModel.clearSelection()
            } else {
                openSelection()
            }
        }
    }
    Component.onCompleted: {
        if (active)
            viewModel.screenAppeared()
        openSelection()
    }
    Connections {
        target: screen.viewModel
        function onSelectionChanged() { if (screen.active) screen.openSelection() }
    }
    Connections {
        target: screen.viewModel.recipes
        function onCountChanged() { if (screen.active) screen.openSelection() }
    }
    Binding {
        target: screen.viewModel
        property: "listShown"
        value: screen.active && screen.visible && list.visible
    }

    isPresented: viewModel.editCategoriesRecipeId !== ""
    onIsPresentedEdited: (value) => { if (!value) screen.viewModel.cancelCategories() }
    sheet: Component {
        EditRecipeCategoriesSheet {
            edit: screen.viewModel.categoriesEdit
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.systemGroupedBackground
    }

    // The navigation bar: back, the category's name, the sort menu.
    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 52
        AbstractButton {
            id: backButton
            objectName: "recipeListBack"
            visible: screen.showsBack
            anchors { left: parent.left; leftMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
            width: Theme.touchTarget
            height: Theme.touchTarget
            Accessible.name: Texts.localized("Misc.Close")
            onClicked: screen.back()
            contentItem: SystemImage { systemName: "chevron.left"; color: Theme.accent; size: 22 }
            background: null
        }
        Text {
            objectName: "recipeListTitle"
            anchors { left: screen.showsBack ? backButton.right : parent.left; leftMargin: screen.showsBack ? 0 : Theme.padding
                      right: sortButton.left; verticalCenter: parent.verticalCenter }
            text: screen.viewModel.title
            textFormat: Text.PlainText
            font: screen.showsBack ? Theme.headline : Theme.title
            color: Theme.label
            elide: Text.ElideRight
        }
        AbstractButton {
            id: sortButton
            objectName: "recipeListSortMenu"
            anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
            width: Theme.touchTarget
            height: Theme.touchTarget
            Accessible.name: Texts.localized("RecipeList.Sort")
            onClicked: sortMenu.popup(sortButton, 0, sortButton.height)
            contentItem: SystemImage { systemName: "ellipsis.circle"; color: Theme.accent; size: 26 }
            background: null
        }
        Menu {
            id: sortMenu
            objectName: "recipeListSortEntries"
            Instantiator {
                model: screen.viewModel.sortEntries
                delegate: MenuItem {
                    required property var modelData
                    objectName: "sortEntry-" + modelData.kind
                    text: modelData.title
                    checkable: true
                    checked: modelData.marked
                    Accessible.name: modelData.title
                    icon.source: modelData.chevron !== "" ? Theme.symbol(modelData.chevron, Theme.accent) : ""
                    // After the menu is done with the item: the entries are made anew.
                    onTriggered: { const kind = modelData.kind; Qt.callLater(() => screen.viewModel.chooseSort(kind)) }
                }
                onObjectAdded: (index, object) => sortMenu.insertItem(index, object)
                onObjectRemoved: (index, object) => sortMenu.removeItem(object)
            }
        }
    }

    // The running timers of every recipe, under the bar; no room taken while there is none.
    TimersBar {
        id: timersBar
        anchors { left: parent.left; right: parent.right; top: header.bottom }
        barHeight: 70
    }

    Text {
        objectName: "recipeListEmpty"
        visible: list.count === 0
        anchors { left: parent.left; right: parent.right; top: timersBar.bottom; bottom: parent.bottom }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: Texts.localized("RecipeList.NoRecipes")
        font: Theme.body
        color: Theme.systemGray
        wrapMode: Text.Wrap
    }

    ListView {
        id: list
        objectName: "recipeList"
        visible: count > 0
        anchors { left: parent.left; right: parent.right; top: timersBar.bottom; bottom: parent.bottom
                  leftMargin: Theme.groupedInset; rightMargin: Theme.groupedInset }
        topMargin: Theme.spacing
        bottomMargin: Theme.padding
        clip: true
        model: screen.viewModel.recipes
        reuseItems: false
        delegate: RecipeRow {
            onClicked: screen.openRecipe(recipeId, screen.viewModel.recipeOpenPoint)
            onChangeFavorite: screen.viewModel.toggleFavorite(recipeId)
            onDeleteRequested: screen.viewModel.askToDelete(recipeId)
            onChangeCategories: (asDrawn) => screen.viewModel.openCategories(recipeId)
        }
        // A new sort moves the rows: they slide to their places, and so do the rows
        // they pass.
        move: Transition { NumberAnimation { properties: "y"; duration: 250; easing.type: Easing.InOutQuad } }
        displaced: Transition { NumberAnimation { properties: "y"; duration: 250; easing.type: Easing.InOutQuad } }
    }

    Dialog {
        id: deleteAlert
        objectName: "deleteRecipeAlert"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(320, screen.width - 2 * Theme.padding)
        modal: true
        closePolicy: Popup.NoAutoClose
        visible: screen.viewModel.deleteConfirmRecipeId !== ""
        title: screen.viewModel.deleteConfirmTitle
        contentItem: Text {
            text: screen.viewModel.deleteConfirmMessage
            font: Theme.footnote
            color: Theme.label
            wrapMode: Text.Wrap
        }
        footer: RowLayout {
            spacing: 0
            Button {
                objectName: "deleteRecipeCancel"
                Layout.fillWidth: true
                text: Texts.localized("Misc.Cancel")
                onClicked: screen.viewModel.cancelDelete()
            }
            Button {
                objectName: "deleteRecipeConfirm"
                Layout.fillWidth: true
                text: Texts.localized("Misc.Delete")
                palette.buttonText: Theme.systemRed
                onClicked: screen.viewModel.confirmDelete()
            }
        }
    }
}
