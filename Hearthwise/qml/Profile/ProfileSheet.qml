import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// The profile screen as the home screen's sheet.
Rectangle {
    id: profile
    objectName: "profileSheet"
    signal closed()
    color: Theme.systemGroupedBackground

    ModalButton {
        objectName: "profileClose"
        anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
        text: Texts.localized("Misc.Close")
        Accessible.name: text
        onClicked: profile.closed()
    }
}
