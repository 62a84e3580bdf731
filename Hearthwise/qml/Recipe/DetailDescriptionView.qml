import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// The recipe's header: title with the favourite star and the share menu, summary,
// the shared badge, servings and times. It keeps no state: the star sends the view
// model's favourite relay, the menu's entries go to `shareAction(id)`.
Column {
    id: header
    property RecipeViewModel viewModel
    property ShareMenuModel shareMenu
    signal shareAction(string id)

    spacing: Theme.spacing / 2

    Row {
        width: header.width
        spacing: 10
        Text {
            objectName: "recipeTitle"
            width: header.width - 2 * 44 - 2 * parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: header.viewModel.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.title
            color: Theme.label
        }
        AbstractButton {
            objectName: "favoriteButton"
            Accessible.name: header.viewModel.isFavorite ? Texts.localized("Recipe.FromFavorites")
                                                         : Texts.localized("Recipe.ToFavorites")
            width: 44; height: 44
            anchors.verticalCenter: parent.verticalCenter
            onClicked: header.viewModel.favorite()
            contentItem: SystemImage {
                systemName: header.viewModel.isFavorite ? "star.fill" : "star"
                color: header.viewModel.isFavorite ? Theme.systemYellow : Theme.secondaryLabel
                size: 24
            }
            background: Item {}
        }
        AbstractButton {
            id: shareButton
            objectName: "shareMenuButton"
            Accessible.name: Texts.localized("Recipe.Share")
            width: 44; height: 44
            anchors.verticalCenter: parent.verticalCenter
            enabled: !header.shareMenu.disabled
            onClicked: shareMenu.open()
            contentItem: Item {
                SystemImage {
                    anchors.centerIn: parent
                    visible: !header.shareMenu.showsSpinner
                    systemName: "square.and.arrow.up"
                    color: shareButton.enabled ? Theme.accent : Theme.systemGray
                    size: 24
                }
                ActivityIndicator {
                    anchors.centerIn: parent
                    visible: header.shareMenu.showsSpinner
                    isAnimating: visible
                }
            }
            background: Item {}
            Menu {
                id: shareMenu
                objectName: "shareMenu"
                y: shareButton.height
                Repeater {
                    model: header.shareMenu.sections
                    delegate: Column {
                        required property var modelData
                        Text {
                            visible: modelData.header.length > 0
                            leftPadding: Theme.padding
                            text: modelData.header
                            font: Theme.footnote
                            color: Theme.secondaryLabel
                        }
                        Repeater {
                            model: modelData.entries
                            MenuItem {
                                required property var modelData
                                objectName: "shareMenu-" + modelData.id
                                width: shareMenu.width
                                text: modelData.spinner ? "…" : modelData.title
                                enabled: modelData.enabled
                                onTriggered: {
                                    shareMenu.close()
                                    header.shareAction(modelData.id)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    Text {
        objectName: "recipeSummary"
        width: header.width
        text: header.viewModel.summary
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.subheadline
        color: Theme.label
    }
    Row {
        objectName: "sharedBadge"
        visible: header.viewModel.isShared
        spacing: 4
        SystemImage { systemName: "checkmark.seal.fill"; color: Theme.systemGreen; size: 16 }
        Text {
            text: Texts.localized("RecipeShare.State.SharedViaSavoro")
            font: Theme.footnote
            color: Theme.systemGreen
        }
    }
    Text {
        objectName: "recipeServings"
        visible: header.viewModel.hasYield
        width: header.width
        horizontalAlignment: Text.AlignRight
        text: RecipeTexts.numberOfServings(header.viewModel.yield)
        font: Theme.subheadline
        color: Theme.label
    }
    Text {
        objectName: "recipePrepTime"
        visible: header.viewModel.preparationTime.length > 0
        width: header.width
        horizontalAlignment: Text.AlignRight
        text: RecipeTexts.prepTime(header.viewModel.preparationTime)
        font: Theme.subheadline
        color: Theme.label
    }
    Text {
        objectName: "recipeCookTime"
        visible: header.viewModel.cookingTime.length > 0
        width: header.width
        horizontalAlignment: Text.AlignRight
        text: RecipeTexts.cookTime(header.viewModel.cookingTime)
        font: Theme.subheadline
        color: Theme.label
    }
}
