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
            Popup {
                id: shareMenu
                objectName: "shareMenu"
                y: shareButton.height
                x: shareButton.width - width
                width: 280
                // Kept inside the window; a menu taller than it scrolls.
                margins: Theme.spacing
                padding: Theme.spacing / 2
                background: Rectangle {
                    color: Theme.secondarySystemGroupedBackground
                    radius: 12
                    border.color: Theme.separator
                }
                contentItem: Flickable {
                    implicitHeight: sections.implicitHeight
                    contentHeight: sections.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    Column {
                        id: sections
                        width: parent.width
                        Repeater {
                            model: header.shareMenu.sections
                            delegate: Column {
                                id: menuSection
                                required property var modelData
                                required property int index
                                width: sections.width
                                Rectangle {
                                    visible: menuSection.index > 0
                                    width: parent.width
                                    height: 1
                                    color: Theme.separator
                                }
                                Text {
                                    visible: menuSection.modelData.header.length > 0
                                    leftPadding: Theme.spacing
                                    topPadding: Theme.spacing / 2
                                    text: menuSection.modelData.header
                                    font: Theme.footnote
                                    color: Theme.secondaryLabel
                                }
                                Repeater {
                                    model: menuSection.modelData.entries
                                    ItemDelegate {
                                        id: menuEntry
                                        required property var modelData
                                        objectName: "shareMenu-" + modelData.id
                                        Accessible.name: modelData.title
                                        width: sections.width
                                        height: 44
                                        enabled: modelData.enabled
                                        contentItem: Row {
                                            spacing: Theme.spacing
                                            SystemImage {
                                                visible: menuEntry.modelData.symbol.length > 0 && !menuEntry.modelData.spinner
                                                anchors.verticalCenter: parent.verticalCenter
                                                systemName: menuEntry.modelData.symbol
                                                color: menuEntry.enabled ? Theme.accent : Theme.tertiaryLabel
                                                size: 20
                                            }
                                            ActivityIndicator {
                                                visible: menuEntry.modelData.spinner
                                                anchors.verticalCenter: parent.verticalCenter
                                                isAnimating: visible
                                            }
                                            Text {
                                                visible: !menuEntry.modelData.spinner
                                                anchors.verticalCenter: parent.verticalCenter
                                                text: menuEntry.modelData.title
                                                font: Theme.body
                                                color: !menuEntry.enabled ? Theme.tertiaryLabel
                                                     : menuEntry.modelData.destructive ? Theme.systemRed : Theme.label
                                            }
                                        }
                                        onClicked: {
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
