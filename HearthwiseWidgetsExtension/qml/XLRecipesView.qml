import QtQuick

import HearthwiseWidgets

// The extra large size: a grid of tiles, as many columns of at least 120 points as fit.
WidgetFrame {
    id: view
    anchors.fill: parent
    list: Item {
        id: gridArea
        readonly property real columnSpacing: 16
        readonly property int columns: Math.max(1, Math.floor((width + columnSpacing) / (120 + columnSpacing)))
        readonly property real columnWidth: (width - (columns - 1) * columnSpacing) / columns
        x: view.padding
        width: view.width - 2 * view.padding
        height: grid.height
        Grid {
            id: grid
            columns: gridArea.columns
            columnSpacing: gridArea.columnSpacing
            rowSpacing: view.spacing
            Repeater {
                model: view.entry.recipes
                RecipeSquareView {
                    required property var modelData
                    width: gridArea.columnWidth
                    recipe: modelData
                    onTapped: view.entry.activate(modelData.url)
                }
            }
        }
    }
}
