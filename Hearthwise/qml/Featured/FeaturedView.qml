import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// The home screen: a toolbar with the profile button and the add-recipe menu, then
// either the collection (the newest recipes, the categories with their edit mode)
// or the empty state, once the store has answered. Links named by the navigation
// model push a recipe or a category list.
Rectangle {
    id: screen
    objectName: "featuredView"
    property string title
    property FeaturedController controller
    property StackView stackView

    readonly property FeaturedViewModel viewModel: controller.viewModel
    readonly property NavigationModel navigationModel: controller.navigationModel

    color: Theme.systemGroupedBackground

    function pushRecipe(recipeId) {
        stackView.push(Qt.resolvedUrl("../Recipe/RecipeDetailPage.qml"), {recipeId: recipeId})
    }
    function pushCategory(categoryId) {
        stackView.push(Qt.resolvedUrl("../Lists/RecipeListPage.qml"), {categoryId: categoryId})
    }

    FirstAppear {
        id: appearance
        onAppeared: screen.controller.presentLaunchSheetIfNeeded()
    }
    // Each time the screen comes on show: first when the window shows it (it can be
    // made hidden, under the splash), then whenever what was pushed over it goes.
    readonly property bool isOnShow: appearance.hasAppeared && (StackView.status === StackView.Active || !StackView.view)
    onIsOnShowChanged: if (isOnShow) controller.screenAppeared()

    // A recipe or a category that a link, an activity or a widget names.
    EmptyNavigationLink {
        stackView: screen.stackView
        isActive: screen.navigationModel.newRecipeID !== ""
        onIsActiveEdited: (value) => { if (!value) screen.navigationModel.clearNewRecipe() }
        destination: Component {
            RecipeDetailPage { recipeId: screen.navigationModel.newRecipeID }
        }
    }
    EmptyNavigationLink {
        stackView: screen.stackView
        isActive: screen.navigationModel.categoryID !== ""
        onIsActiveEdited: (value) => { if (!value) screen.navigationModel.clearCategory() }
        destination: Component {
            RecipeListPage { categoryId: screen.navigationModel.categoryID }
        }
    }

    FeaturedToolbar {
        id: toolbar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        controller: screen.controller
    }
    Text {
        id: heading
        objectName: "featuredTitle"
        anchors { left: parent.left; right: parent.right; top: toolbar.bottom }
        leftPadding: Theme.groupedInset + Theme.padding / 2
        text: screen.title
        font: Theme.largeTitle
        color: Theme.label
        elide: Text.ElideRight
    }

    Flickable {
        id: collection
        objectName: "featuredCollection"
        visible: screen.controller.showsCollection
        anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: parent.bottom; topMargin: Theme.spacing }
        contentHeight: content.height + Theme.padding
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            width: collection.width
            spacing: Theme.padding

            GroupedSection {
                width: parent.width
                NewRecipesGridView {
                    width: parent.width
                    model: screen.viewModel.newRecipeViewModelList
                    onOpen: (recipeId) => screen.pushRecipe(recipeId)
                }
            }

            FeaturedCategorySection {
                width: parent.width
                shownTop: collection.contentY - y
                shownBottom: collection.contentY + collection.height - y
                controller: screen.controller
                onOpen: (categoryId) => screen.pushCategory(categoryId)
            }
        }
    }

    FeaturedEmptyState {
        objectName: "featuredEmptyState"
        visible: screen.controller.showsEmptyState
        anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: parent.bottom }
        controller: screen.controller
    }
}
