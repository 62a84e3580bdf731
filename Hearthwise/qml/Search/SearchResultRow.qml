import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// One search result: the thumbnail, the name with the match highlighted, the cooking
// time, and under them the ingredient lines that contain the search text. A tap
// opens the recipe; a press and hold, a right click or the row's menu button offers
// the categories, the favourite flag and deletion.
ItemDelegate {
    id: row

    required property int index
    required property string recipeId
    required property string name
    required property string styledName
    required property string cookingTime
    required property bool isFavorite
    required property string thumbnail
    required property var ingredientLines

    signal opened()
    signal changeCategories()
    signal changeFavorite()
    signal deleteRequested()

    objectName: "searchResult_" + index
    Accessible.name: name
    padding: Theme.padding
    onClicked: row.opened()
    onPressAndHold: menu.popup()
    background: Rectangle { color: row.down ? Theme.systemGray5 : Theme.secondarySystemGroupedBackground }

    SecondaryClickArea { onMenuRequested: menu.popup() }

    contentItem: ColumnLayout {
        spacing: Theme.spacing

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing

            RecipeThumbnail {
                objectName: "searchResultThumbnail"
                Layout.preferredWidth: 80
                Layout.preferredHeight: 60
                Layout.alignment: Qt.AlignVCenter
                thumbnail: row.thumbnail
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 10
                Text {
                    objectName: "searchResultName"
                    Layout.fillWidth: true
                    text: row.styledName
                    textFormat: Text.StyledText
                    font: Theme.body
                    color: Qt.alpha(Theme.label, 0.85)
                    wrapMode: Text.Wrap
                }
                RowLayout {
                    visible: row.cookingTime.length > 0
                    spacing: Theme.spacing
                    SystemImage { systemName: "clock"; color: Theme.systemGray; size: 15 }
                    Text {
                        text: row.cookingTime
                        textFormat: Text.PlainText
                        font: Theme.subheadline
                        color: Theme.systemGray
                    }
                }
            }

            ToolButton {
                objectName: "searchResultMenu_" + row.index
                Accessible.name: Texts.localized("Recipe.Categories")
                Layout.preferredWidth: Theme.touchTarget
                Layout.preferredHeight: Theme.touchTarget
                background: Item {}
                contentItem: SystemImage { systemName: "ellipsis.circle"; color: Theme.accent; size: 22 }
                onClicked: menu.popup()
            }
        }

        Repeater {
            objectName: "searchResultIngredients"
            model: row.ingredientLines
            delegate: Text {
                required property int index
                required property string modelData
                objectName: "searchResultIngredient_" + index
                Layout.fillWidth: true
                text: modelData
                textFormat: Text.StyledText
                font: Theme.subheadline
                color: Qt.alpha(Theme.label, 0.8)
                wrapMode: Text.Wrap
            }
        }
    }

    Menu {
        id: menu
        objectName: "searchResultContextMenu"
        MenuItem {
            objectName: "searchResultCategories"
            text: Texts.localized("Recipe.Categories")
            icon.name: "checklist"
            onTriggered: row.changeCategories()
        }
        MenuItem {
            objectName: "searchResultFavorite"
            text: Texts.localized(row.isFavorite ? "Recipe.FromFavorites" : "Recipe.ToFavorites")
            icon.name: row.isFavorite ? "star.slash" : "star"
            onTriggered: row.changeFavorite()
        }
        MenuSeparator {}
        MenuItem {
            objectName: "searchResultDelete"
            text: Texts.localized("Misc.Delete")
            icon.name: "trash"
            onTriggered: row.deleteRequested()
        }
    }
}
