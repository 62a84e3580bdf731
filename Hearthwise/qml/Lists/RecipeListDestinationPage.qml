import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// The all-recipes and favourites destinations: one list model each for as long as
// the root navigation keeps the page, and the stack that the list pushes onto.
Item {
    id: page
    property string destination
    property string title
    property string symbol

    RecipeListViewModel {
        id: listModel
        destination: page.destination
        navigationModel: AppScene.navigationModel
    }
    StackView {
        id: stack
        objectName: "recipeListStack-" + page.destination
        anchors.fill: parent
        initialItem: RecipeListView {
            viewModel: listModel
            stack: stack
            active: stack.depth === 1 && page.visible
        }
    }
}
