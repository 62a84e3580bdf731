import QtQuick

import HearthwiseWidgets

// The small and medium sizes: the names alone; the whole widget opens the category.
WidgetFrame {
    id: view
    anchors.fill: parent
    list: Column {
        x: view.padding
        width: view.width - 2 * view.padding
        Repeater {
            model: view.entry.recipes
            Text {
                required property var modelData
                objectName: "widgetRecipe"
                width: parent.width
                height: 24
                verticalAlignment: Text.AlignVCenter
                text: modelData.name
                font: WidgetTheme.footnote
                color: WidgetTheme.label
                elide: Text.ElideRight
            }
        }
    }
}
