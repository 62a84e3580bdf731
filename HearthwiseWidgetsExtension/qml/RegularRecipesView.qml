import QtQuick

import HearthwiseWidgets

// The large size: a row per recipe that opens it; elsewhere the app opens as it is.
WidgetFrame {
    id: view
    anchors.fill: parent
    link: ""
    list: Column {
        x: view.padding
        width: view.width - 2 * view.padding
        spacing: 15
        Repeater {
            model: view.entry.recipes
            RecipeRowView {
                required property var modelData
                width: parent.width
                height: 34
                recipe: modelData
                onTapped: view.entry.activate(modelData.url)
            }
        }
    }
}
