import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// The newest recipes: a title line with an expand button from three recipes on, then
// one row of tiles scrolling sideways, or, expanded, a grid of all of them with as
// many 140-point columns as fit.
Column {
    id: section
    objectName: "newRecipesGrid"
    property var model
    property FeaturedController controller
    property bool isExpanded: false
    readonly property int count: model ? model.count : 0
    readonly property int tileWidth: 140
    readonly property int columns: Math.max(1, Math.floor((width - 2 * Theme.padding + Theme.spacing) / (tileWidth + Theme.spacing)))

    signal open(string recipeId)

    spacing: Theme.spacing
    topPadding: 8 + Theme.spacing
    bottomPadding: Theme.padding

    RowLayout {
        width: section.width - 2 * Theme.padding
        x: Theme.padding
        Text {
            text: Texts.localized("RecipeCategory.Static.RecentlyAdded")
            font: Theme.headline
            color: Theme.label
        }
        Item { Layout.fillWidth: true }
        AbstractButton {
            id: expandButton
            objectName: "expandButton"
            visible: section.count >= 3
            text: section.controller ? section.controller.expandTitle(section.isExpanded, section.count) : ""
            Accessible.name: text
            onClicked: section.isExpanded = !section.isExpanded
            background: null
            contentItem: Text { text: expandButton.text; font: Theme.body; color: Theme.accent }
        }
    }

    ListView {
        id: row
        objectName: "newRecipesRow"
        visible: !section.isExpanded
        x: Theme.padding
        width: section.width - Theme.padding
        height: visible ? 105 + 44 : 0
        orientation: ListView.Horizontal
        spacing: 20
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: section.model
        delegate: RecipeSquareView {
            onClicked: section.open(recipeId)
        }
    }

    Grid {
        id: grid
        objectName: "newRecipesExpanded"
        visible: section.isExpanded
        x: Theme.padding
        columns: section.columns
        columnSpacing: Theme.spacing
        rowSpacing: Theme.spacing
        readonly property real cellWidth: (section.width - 2 * Theme.padding - (columns - 1) * columnSpacing) / columns
        Repeater {
            model: section.isExpanded ? section.model : null
            Item {
                required property string recipeId
                required property string name
                required property string cookingTime
                required property string thumbnail
                width: grid.cellWidth
                height: tile.height
                RecipeSquareView {
                    id: tile
                    anchors.horizontalCenter: parent.horizontalCenter
                    recipeId: parent.recipeId
                    name: parent.name
                    cookingTime: parent.cookingTime
                    thumbnail: parent.thumbnail
                    onClicked: section.open(recipeId)
                }
            }
        }
    }
}
