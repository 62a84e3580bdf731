import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI

// The gallery's column of pickers, sheets, tags, token search and emoji input,
// each bound to state held here as a screen would hold it.
ColumnLayout {
    id: inputs
    spacing: Theme.spacing

    property double duration: 90061
    property var tags: ["soup", "quick", "vegetarian", "weeknight dinner"]
    property string searchText: "tomato"
    property var tokens: [{ text: "Soups", kind: "category" }, { text: "basil", kind: "ingredient" }]
    property string emoji: "🍲"
    property bool pickingEmoji: false
    property bool sheetShown: false
    property string photoState: "no photo"

    component Heading: Text {
        font: Theme.title3
        color: Theme.label
        topPadding: 4
    }
    component Caption: Text {
        font: Theme.caption
        color: Theme.secondaryLabel
    }

    Heading { text: "Time duration picker" }
    TimeDurationPicker {
        Layout.fillWidth: true
        Layout.preferredHeight: 150
        duration: inputs.duration
        onDurationEdited: (seconds) => inputs.duration = seconds
    }
    Caption { text: inputs.duration + " seconds" }

    Heading { text: "Tagger" }
    TaggerView {
        Layout.fillWidth: true
        placeholder: "Add an ingredient"
        tags: inputs.tags
        onTagsEdited: (tags) => inputs.tags = tags
    }

    Heading { text: "Token search bar" }
    TokenSearchBar {
        Layout.fillWidth: true
        searchText: inputs.searchText
        onSearchTextEdited: (text) => inputs.searchText = text
        tokens: inputs.tokens
        onTokensEdited: (tokens) => inputs.tokens = tokens
    }

    Heading { text: "Emoji" }
    RowLayout {
        spacing: Theme.padding
        Text { text: inputs.emoji; font.pixelSize: 36 }
        Button {
            text: "Pick an emoji"
            onClicked: inputs.pickingEmoji = true
            EmojiPicker {
                anchors.fill: parent
                z: -1
                showKeyboard: inputs.pickingEmoji
                onShowKeyboardEdited: (value) => inputs.pickingEmoji = value
                onPick: (emoji) => inputs.emoji = emoji
            }
        }
    }
    EmojiTextField {
        Layout.fillWidth: true
        placeholder: "Emoji"
        text: inputs.emoji
        onTextEdited: (text) => inputs.emoji = text
    }
    Caption { text: "containsEmoji(\"1\") " + EmojiText.containsEmoji("1") + " · (\"1️⃣\") " + EmojiText.containsEmoji("1️⃣") }

    Heading { text: "Form sheet · photo picker" }
    RowLayout {
        spacing: Theme.padding
        Button { text: "Show form sheet"; onClicked: inputs.sheetShown = true }
        Button { text: "Choose photo"; onClicked: photoPicker.open() }
        Caption { text: inputs.photoState }
    }
    PhotoPicker {
        id: photoPicker
        onSelectedImageEdited: (image) => inputs.photoState = "picked"
        onClosed: if (inputs.photoState !== "picked") inputs.photoState = "closed"
    }

    // The card covers the whole gallery window when shown.
    FormSheet {
        parent: Overlay.overlay
        anchors.fill: parent
        visible: inputs.sheetShown
        isPresented: inputs.sheetShown
        onIsPresentedEdited: (value) => inputs.sheetShown = value
        sheet: Component {
            Item {
                Text { anchors.centerIn: parent; text: "A form in a card"; font: Theme.headline; color: Theme.label }
                Button {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 20
                    text: Texts.localized("Misc.Done")
                    onClicked: FormSheetPresentationMode.dismiss()
                }
            }
        }
    }
}
