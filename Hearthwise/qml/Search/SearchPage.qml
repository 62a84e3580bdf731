import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// The search tab: a search field with text and category tokens, the categories that
// match the text as suggestions, and the matching recipes with the match
// highlighted. Everything shown lives in the app's one search model; this page
// only draws it and hands the user's edits and taps to it.
Rectangle {
    id: page

    property string destination
    property string title
    property string symbol
    readonly property RecipeSearchViewModel search: RecipeSearch.model
    // The row whose deletion waits for the alert's answer.
    property string pendingDeleteId
    readonly property bool phone: AppScene && AppScene.rootNavigation ? AppScene.rootNavigation.idiom === "phone" : true

    color: Theme.systemGroupedBackground

    function openRecipe(recipeId) {
        if (search.results.indexOf(recipeId) >= 0)
            stackView.push(Qt.resolvedUrl("../Recipe/RecipeDetailPage.qml"), {recipeId: recipeId, openPoint: "appSearch"})
    }

    // A link that names a recipe on this tab opens it over the results, whatever they
    // hold; coming back clears the selection, so the same link opens it again.
    property bool pushedSelection: false
    function openSelection() {
        const navigation = AppScene ? AppScene.navigationModel : null
        if (!navigation || navigation.searchRecipeID === "" || page.pushedSelection)
            return
        page.pushedSelection = true
        stackView.pop(null, StackView.Immediate)
        stackView.push(Qt.resolvedUrl("../Recipe/RecipeDetailPage.qml"), {recipeId: navigation.searchRecipeID})
    }
    Connections {
        target: AppScene ? AppScene.navigationModel : null
        function onSearchRecipeChanged() { page.pushedSelection = false; page.openSelection() }
    }
    Component.onCompleted: openSelection()

    function confirmDelete(recipeId) {
        page.pendingDeleteId = recipeId
        deleteAlert.title = search.deleteConfirmTitle(recipeId)
        deleteAlert.open()
    }

    Binding {
        target: page.search ? page.search.results : null
        property: "highlightColor"
        value: Theme.label
    }

    // The categories sheet of a row, over the whole tab.
    FormSheet {
        anchors.fill: parent
        horizontalSizeClass: page.phone ? FormSheetPresentation.Compact : FormSheetPresentation.Regular
        isPresented: page.search.categoriesEdit.editCategoriesRecipeId !== ""
        onIsPresentedEdited: (value) => { if (!value) page.search.categoriesEdit.cancelCategories() }
        sheet: Component {
            EditRecipeCategoriesSheet {
                edit: page.search.categoriesEdit
            }
        }

    StackView {
        id: stackView
        objectName: "searchStack"
        anchors.fill: parent

        initialItem: Item {
            StackView.onActivated: {
                RecipeSearch.reportScreen()
                if (page.pushedSelection) {
                    page.pushedSelection = false
                    AppScene.navigationModel.clearSearchRecipe()
                }
            }
            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                Text {
                    objectName: "pageTitle"
                    Layout.leftMargin: Theme.padding * 1.5
                    Layout.topMargin: Theme.padding
                    text: Texts.localized("ContentView.Search")
                    font: Theme.largeTitle
                    color: Theme.label
                }

                TimersBar {
                    Layout.fillWidth: true
                    Layout.preferredHeight: height
                    barHeight: 70
                }

                TokenSearchBar {
                    id: searchBar
                    objectName: "searchBar"
                    Layout.fillWidth: true
                    navigationBar: true
                    searchText: page.search.searchText
                    tokens: page.search.searchTokenList
                    onSearchTextEdited: (text) => page.search.searchText = text
                    onTokensEdited: (tokens) => page.search.searchTokenList = tokens
                }

                // The suggestions, only while there are some, then the results.
                Column {
                    Layout.fillWidth: true
                    Layout.bottomMargin: suggestionRepeater.count > 0 ? Theme.padding : 0
                    Repeater {
                        id: suggestionRepeater
                        objectName: "searchSuggestions"
                        model: page.search.suggestions
                        delegate: ItemDelegate {
                            required property int index
                            required property string categoryId
                            required property string name
                            objectName: "searchSuggestion_" + index
                            width: parent ? parent.width : 0
                            height: Theme.touchTarget
                            leftPadding: Theme.padding * 1.5
                            Accessible.name: name
                            onClicked: page.search.chooseSuggestion(categoryId)
                            background: Rectangle { color: parent.down ? Theme.systemGray5 : Theme.secondarySystemGroupedBackground }
                            contentItem: RowLayout {
                                spacing: Theme.spacing
                                SystemImage { systemName: "tag"; color: Theme.label; size: 18 }
                                Text {
                                    Layout.fillWidth: true
                                    text: name
                                    textFormat: Text.PlainText
                                    font: Theme.body
                                    color: Theme.label
                                    elide: Text.ElideRight
                                }
                            }
                        }
                    }
                }

                ListView {
                    id: results
                    objectName: "searchResults"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: page.search.results
                    spacing: 1
                    boundsBehavior: Flickable.StopAtBounds
                    Accessible.role: Accessible.List
                    Accessible.name: Texts.localized("ContentView.Search")

                    delegate: SearchResultRow {
                        width: results.width
                        onOpened: page.openRecipe(recipeId)
                        onChangeCategories: page.search.openCategories(recipeId)
                        onChangeFavorite: page.search.toggleRecipeFavorite(recipeId)
                        onDeleteRequested: page.confirmDelete(recipeId)
                    }
                }
            }
        }
    }

    }

    Dialog {
        id: deleteAlert
        objectName: "searchDeleteAlert"
        anchors.centerIn: parent
        modal: true
        width: Math.min(page.width - 2 * Theme.padding, 320)

        Label {
            width: parent.width
            text: Texts.localized("RecipeList.DeleteRecipeConfirm.Message")
            wrapMode: Text.Wrap
            font: Theme.body
        }

        footer: RowLayout {
            spacing: Theme.spacing
            Button {
                objectName: "searchDeleteCancel"
                Layout.fillWidth: true
                Layout.margins: Theme.spacing
                text: Texts.localized("Misc.Cancel")
                Accessible.name: text
                onClicked: {
                    page.pendingDeleteId = ""
                    deleteAlert.close()
                }
            }
            Button {
                objectName: "searchDeleteConfirm"
                Layout.fillWidth: true
                Layout.margins: Theme.spacing
                text: Texts.localized("Misc.Delete")
                Accessible.name: text
                palette.buttonText: Theme.systemRed
                onClicked: {
                    const id = page.pendingDeleteId
                    page.pendingDeleteId = ""
                    deleteAlert.close()
                    page.search.deleteRecipe(id)
                }
            }
        }
    }
}
