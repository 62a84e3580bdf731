import QtQuick

import HearthwiseWidgets

// The lock-screen size: names only, no header; the whole widget opens the category.
Item {
    id: view
    required property WidgetEntry entry
    anchors.fill: parent

    MouseArea {
        objectName: "widgetBackground"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: mouse => mouse.button === Qt.RightButton ? view.entry.configure() : view.entry.activate(view.entry.categoryURL)
    }
    Text {
        objectName: "widgetEmpty"
        visible: view.entry.recipes.length === 0
        width: parent.width
        wrapMode: Text.WordWrap
        text: view.entry.emptyText
        font: WidgetTheme.footnote
        color: WidgetTheme.systemGray
    }
    Column {
        visible: view.entry.recipes.length > 0
        width: parent.width
        spacing: 8
        Repeater {
            model: view.entry.recipes
            Text {
                required property var modelData
                objectName: "widgetRecipe"
                width: parent.width
                height: 10
                verticalAlignment: Text.AlignVCenter
                text: modelData.name
                font: WidgetTheme.footnote
                color: WidgetTheme.label
                elide: Text.ElideRight
            }
        }
    }
}
