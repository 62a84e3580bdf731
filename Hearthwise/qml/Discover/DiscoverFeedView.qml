import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// The Discover feed: a grid of cards from the chosen language's feeds, searched,
// paged in while scrolling and pulled down to load again.
Rectangle {
    id: view
    objectName: "discoverFeedView"
    property StackView stackView
    color: Theme.systemGroupedBackground

    DiscoverViewModel {
        id: model
        objectName: "discoverViewModel"
    }

    function open(url) {
        stackView.push(Qt.resolvedUrl("DiscoverDetailView.qml"), {url: url, stackView: stackView})
    }

    StackView.onActivated: model.loadOnAppear()
    Component.onCompleted: if (!StackView.view || StackView.status === StackView.Active) model.loadOnAppear()

    // The bar: title, language menu, search field.
    Column {
        id: bar
        width: parent.width
        topPadding: Theme.padding
        spacing: Theme.spacing
        Item {
            width: parent.width
            height: Theme.touchTarget
            Text {
                anchors.centerIn: parent
                text: Texts.localized("Discover.Title")
                font: Theme.headline
                color: Theme.label
            }
            ToolButton {
                id: languageButton
                objectName: "discoverLanguageMenu"
                Accessible.name: Texts.localized("Profile.Discover.FeedLanguage")
                anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter }
                implicitWidth: Theme.touchTarget
                implicitHeight: Theme.touchTarget
                contentItem: Item {
                    SystemImage { anchors.centerIn: parent; systemName: "gearshape"; size: 24; color: Theme.accent }
                }
                background: Item {}
                onClicked: languageMenu.open()
                Menu {
                    id: languageMenu
                    y: languageButton.height
                    Menu {
                        title: Texts.localized("Profile.Discover.FeedLanguage")
                        Repeater {
                            model: model.languageOptions
                            MenuItem {
                                required property var modelData
                                objectName: "discoverLanguage-" + modelData.code
                                checkable: true
                                checked: model.discoverLanguage === modelData.code
                                text: modelData.name + "\n" + modelData.nativeName
                                onTriggered: model.discoverLanguage = modelData.code
                            }
                        }
                    }
                }
            }
        }
        TextField {
            id: searchField
            objectName: "discoverSearchField"
            Accessible.name: Texts.localized("Discover.Title")
            x: Theme.padding
            width: parent.width - 2 * Theme.padding
            // It searches the feed's articles by title and source, not the collection:
            // the recipe search's prompt (recipes, ingredients, categories) would mislead.
            placeholderText: Texts.localized("Discover.SearchBar")
            text: model.searchText
            onTextEdited: model.searchText = text
            // Drawn as the recipe search's field is: a grey rounded bar with a magnifier.
            leftPadding: 8 + 18 + 6
            background: Rectangle {
                implicitHeight: 36
                radius: 10
                color: Theme.systemGray5
                SystemImage {
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    systemName: "magnifyingglass"
                    color: Theme.secondaryLabel
                    size: 18
                }
            }
        }
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: Theme.spacing }

        Text {
            objectName: "discoverMessage"
            visible: model.content === "offline" || model.content === "error"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.padding
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: model.content === "offline" ? Texts.localized("Discover.NoInternetHint") : model.errorText
            font: model.content === "offline" ? Theme.title : Theme.body
            color: Theme.systemGray
        }

        Column {
            objectName: "discoverEmptyState"
            visible: model.content === "empty"
            anchors.centerIn: parent
            spacing: 16
            BusyIndicator {
                visible: model.isLoading
                running: visible
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: model.isLoading ? Texts.localized("Discover.Loading") : Texts.localized("RecipeList.NoRecipes")
                font: Theme.body
                color: Theme.systemGray
            }
        }

        GridView {
            id: grid
            objectName: "discoverGrid"
            visible: model.content === "feed"
            anchors.fill: parent
            clip: true
            readonly property int columns: Math.max(1, Math.floor(width / 300))
            cellWidth: width / columns
            cellHeight: 184 + 16
            model: model.items
            header: Item {
                width: grid.width
                height: model.showHint ? hint.height + 2 * Theme.spacing : 0
                visible: model.showHint
                Rectangle {
                    id: hint
                    objectName: "discoverHint"
                    x: Theme.spacing
                    y: Theme.spacing
                    width: parent.width - 2 * Theme.spacing
                    height: hintText.implicitHeight + 60
                    radius: 10
                    color: Theme.secondarySystemGroupedBackground
                    Text {
                        id: hintText
                        anchors { fill: parent; margins: 30 }
                        wrapMode: Text.WordWrap
                        text: Texts.localized("Discover.Hint")
                        font: Theme.body
                        color: Theme.systemGray
                    }
                    XmarkButton {
                        objectName: "discoverHintClose"
                        anchors { top: parent.top; right: parent.right; margins: 6 }
                        circleSize: 20
                        onClicked: model.dismissHint()
                    }
                }
            }
            footer: Item {
                width: grid.width
                height: model.isLoading || model.isSearching ? 60 : 0
                BusyIndicator {
                    anchors.centerIn: parent
                    visible: parent.height > 0
                    running: visible
                }
            }
            delegate: Item {
                id: cell
                required property int index
                required property string itemId
                required property string source
                required property string title
                required property string image
                required property string url
                required property date pubDate
                width: grid.cellWidth
                height: grid.cellHeight
                FeedRowView {
                    objectName: "feedRow-" + cell.index
                    anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 16; rightMargin: 16 }
                    source: cell.source
                    title: cell.title
                    image: cell.image
                    pubDate: cell.pubDate
                    onTapped: view.open(cell.url)
                }
                Component.onCompleted: model.loadMore(index)
            }
            // Pull to refresh: a drag past the top reloads.
            onDragEnded: if (contentY < originY - 80) model.refresh()
        }
    }
}
