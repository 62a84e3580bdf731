import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI

// A search field with the search text and a row of removable tokens (category
// or ingredient filters). The owner holds both:
//
//     TokenSearchBar {
//         searchText: search.searchText
//         onSearchTextEdited: (text) => search.searchText = text
//         tokens: search.searchTokenList
//         onTokensEdited: (tokens) => search.searchTokenList = tokens
//     }
//
// `navigationBar: true` is the form placed in a screen's header, which reports
// every edit of its text.
Rectangle {
    id: root

    property string searchText
    property var tokens: []
    property alias navigationBar: bar.navigationBar
    signal searchTextEdited(string text)
    signal tokensEdited(var tokens)

    implicitWidth: 360
    implicitHeight: 52
    color: "transparent"

    TokenSearchBarController {
        id: bar
        searchText: root.searchText
        tokens: root.tokens
        onSearchTextEdited: (text) => root.searchTextEdited(text)
        onTokensEdited: (tokens) => root.tokensEdited(tokens)
        onResignFocus: field.focus = false
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        Rectangle {
            objectName: "searchFieldFill"
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 10
            // Gray 6 is the grouped background's own colour: the field would not show.
            color: Theme.systemGray5

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                spacing: 4

                SystemImage { systemName: "magnifyingglass"; color: Theme.secondaryLabel; size: 18 }

                Repeater {
                    objectName: "searchTokens"
                    model: bar.fieldTokens
                    delegate: Rectangle {
                        id: token
                        required property int index
                        required property string text
                        required property string systemImage
                        objectName: "searchToken_" + index
                        implicitWidth: tokenRow.implicitWidth + 12
                        implicitHeight: 26
                        radius: 6
                        color: Qt.alpha(Theme.accent, 0.2)
                        Row {
                            id: tokenRow
                            anchors.centerIn: parent
                            spacing: 4
                            SystemImage { systemName: token.systemImage; color: Theme.accent; size: 14; anchors.verticalCenter: parent.verticalCenter }
                            Text { text: token.text; font: Theme.subheadline; color: Theme.label; anchors.verticalCenter: parent.verticalCenter }
                            SystemImage {
                                objectName: "searchTokenRemove_" + token.index
                                systemName: "xmark.circle.fill"
                                color: Theme.secondaryLabel
                                size: 14
                                anchors.verticalCenter: parent.verticalCenter
                                TapHandler { onTapped: bar.removeFieldToken(token.index) }
                            }
                        }
                    }
                }

                TextField {
                    id: field
                    objectName: "searchField"
                    Layout.fillWidth: true
                    placeholderText: Texts.localized("Search.searchBar")
                    text: bar.fieldText
                    background: null
                    onTextEdited: bar.editText(text)
                    onAccepted: bar.search()
                    onActiveFocusChanged: activeFocus ? bar.beginEditing() : bar.endEditing()
                    // Backspace at the start of the text deletes the last token, as in
                    // the platform search fields.
                    Keys.onPressed: (event) => {
                        if (event.key === Qt.Key_Backspace && cursorPosition === 0 && selectedText.length === 0
                                && bar.fieldTokens.rowCount() > 0) {
                            bar.removeFieldToken(bar.fieldTokens.rowCount() - 1)
                            event.accepted = true
                        }
                    }
                }
            }
        }

        Button {
            objectName: "searchCancel"
            visible: bar.showsCancelButton
            flat: true
            // Pressing it must not end the editing first, which would hide it
            // before the click lands.
            focusPolicy: Qt.NoFocus
            text: Texts.localized("Misc.Cancel")
            onClicked: bar.cancel()
        }
    }
}
