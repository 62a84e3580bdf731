import QtQuick
import HearthwiseWidgets
import QtQuick.Controls

// Chooses the category a widget shows, from the intents helper's two sections.
Window {
    id: dialog
    objectName: "categoryChoiceDialog"
    required property var choice
    width: 320
    height: 480
    title: choice.title
    color: WidgetTheme.systemGroupedBackground
    onClosing: dialog.choice.dismiss()

    ListView {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 4
        model: dialog.choice.sections
        delegate: Column {
            required property var modelData
            width: ListView.view.width
            spacing: 4
            Text {
                visible: modelData.title !== ""
                text: modelData.title
                font: WidgetTheme.footnote
                color: WidgetTheme.secondaryLabel
                topPadding: 12
            }
            Repeater {
                model: modelData.categories
                ItemDelegate {
                    required property var modelData
                    objectName: "categoryChoice-" + modelData.identifier
                    width: parent.width
                    text: modelData.name + "  (" + modelData.count + ")"
                    onClicked: dialog.choice.choose(modelData.identifier)
                }
            }
        }
    }
}
