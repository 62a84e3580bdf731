import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// A category's recipe list, pushed by the home screen, search and the smart editor:
// a new list model for the category (loaded from the store by id when this program
// has not read it yet), on the stack it was pushed onto.
Item {
    id: page
    property string categoryId

    RecipeListViewModel {
        id: listModel
        categoryId: page.categoryId
        navigationModel: AppScene.navigationModel
    }
    RecipeListView {
        anchors.fill: parent
        viewModel: listModel
        stack: page.StackView.view
        showsBack: page.StackView.index > 0
        active: page.StackView.status === StackView.Active || !page.StackView.view
        onBack: page.StackView.view.pop()
    }
}
