import QtQuick
import QtQuick.Controls
import HearthwiseUI

// Picks one emoji. The owner raises it through a flag it holds and gets the
// pick in `onPick`:
//
//     EmojiPicker {
//         showKeyboard: editor.isEmojiSelected
//         onShowKeyboardEdited: (value) => editor.isEmojiSelected = value
//         onPick: (emoji) => editor.selectEmoji(emoji)
//     }
//
// Setting the flag lowers it again at once and opens the emoji grid with the
// focus in the picker's field. When the field holds exactly one character that
// is an emoji (tapped in the grid or typed), `pick` runs, then the grid closes
// and the field empties; any other text stays and picks nothing.
Item {
    id: root

    property bool showKeyboard: false
    signal showKeyboardEdited(bool value)
    signal pick(string emoji)

    implicitWidth: 50
    implicitHeight: 50

    function raise() {
        showKeyboardEdited(false)
        field.forceActiveFocus()
        grid.open()
    }
    onShowKeyboardChanged: if (showKeyboard) raise()
    Component.onCompleted: if (showKeyboard) raise()

    // Runs after the edit that changed the text has finished.
    function check() {
        const text = field.text
        if (text.length === 0 || !EmojiText.isSingleEmoji(text))
            return
        root.pick(text)
        field.focus = false
        grid.close()
        field.text = ""
    }

    TextField {
        id: field
        objectName: "emojiPickerField"
        anchors.fill: parent
        opacity: 0
        onTextChanged: Qt.callLater(root.check)
    }

    EmojiGridPopup {
        id: grid
        objectName: "emojiPickerGrid"
        y: root.height
        // The focus stays in the field, as with a keyboard.
        focus: false
        onPicked: (emoji) => field.insert(field.cursorPosition, emoji)
    }
}
