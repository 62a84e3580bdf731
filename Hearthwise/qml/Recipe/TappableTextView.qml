import QtQuick
import HearthwiseUI
import Hearthwise

// A paragraph with tappable ranges: `matches` are UTF-16 ranges of `plainText`; a tap
// on one reports its index and the box around its glyphs, in this item's coordinates.
TextEdit {
    id: edit
    property string plainText
    property alias matches: tappable.matches
    signal spanTapped(int index, rect box)

    readOnly: true
    selectByMouse: false
    activeFocusOnPress: false
    wrapMode: TextEdit.Wrap
    textFormat: TextEdit.RichText
    text: tappable.styledText
    font: Theme.body
    color: Theme.label

    TappableText {
        id: tappable
        text: edit.plainText
        tint: Theme.accent
        textItem: edit
    }
    TapHandler {
        onTapped: (eventPoint) => {
            const index = tappable.spanAt(eventPoint.position.x, eventPoint.position.y)
            if (index >= 0)
                edit.spanTapped(index, tappable.spanRect(index))
        }
    }
}
