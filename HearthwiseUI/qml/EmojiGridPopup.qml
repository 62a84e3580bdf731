import QtQuick
import QtQuick.Controls
import HearthwiseUI

// The emoji grid in a popup, standing in for the emoji keyboard: a tap reports
// the emoji in `picked` and leaves the popup open.
Popup {
    id: root
    signal picked(string emoji)

    width: 380
    height: 320
    padding: 6
    // Kept inside the window when the field sits near its edge.
    margins: 8
    background: Rectangle { color: Theme.systemBackground; radius: 10; border.color: Theme.separator }
    EmojiGrid {
        anchors.fill: parent
        onPicked: (emoji) => root.picked(emoji)
    }
}
