import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI

// A one-line text field for emoji, with a button that opens the emoji grid; it
// passes whatever is typed to its owner, emoji or not, unfiltered:
//
//     EmojiTextField {
//         text: model.icon
//         onTextEdited: (text) => model.icon = text
//         placeholder: "…"
//     }
//
// A text set by the owner replaces the field's text, also while the user types.
RowLayout {
    id: root

    property string text
    property string placeholder
    signal textEdited(string text)

    spacing: 4

    TextField {
        id: field
        objectName: "emojiTextField"
        Layout.fillWidth: true
        placeholderText: root.placeholder
        font.pixelSize: 22
        text: root.text
        // Reported after the edit has finished, as the field's own text.
        onTextChanged: Qt.callLater(root.report)
    }
    function report() {
        if (field.text !== root.text)
            root.textEdited(field.text)
    }
    Connections {
        target: root
        function onTextChanged() { field.text = root.text }
    }
    ToolButton {
        objectName: "emojiTextFieldGridButton"
        onClicked: grid.open()
        contentItem: SystemImage { systemName: "face.dashed"; color: Theme.accent; size: 20 }
        EmojiGridPopup {
            id: grid
            objectName: "emojiTextFieldGrid"
            y: parent.height
            x: parent.width - width
            onPicked: (emoji) => field.insert(field.cursorPosition, emoji)
        }
    }
}
