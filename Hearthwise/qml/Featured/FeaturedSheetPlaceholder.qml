import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// A sheet whose screen comes from another part of the app that is not built in yet:
// its Cancel closes it unchanged.
Rectangle {
    id: placeholder
    property string detail
    signal closed()
    color: Theme.systemGroupedBackground

    ModalButton {
        objectName: "sheetCancel"
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
        text: Texts.localized("Misc.Cancel")
        Accessible.name: text
        onClicked: placeholder.closed()
    }
    Text {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.padding
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: placeholder.detail
        font: Theme.footnote
        color: Theme.secondaryLabel
    }
}
