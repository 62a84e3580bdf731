import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// A page of the profile's stack: a bar with Back (when pushed) or Done, the inline
// title, and scrolling content.
Rectangle {
    id: frame
    property string title
    property bool showsDone: false
    property StackView stackView
    default property alias content: column.data
    signal done()

    color: Theme.systemGroupedBackground

    Item {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Theme.touchTarget + Theme.spacing
        ModalButton {
            objectName: "profileBack"
            visible: !frame.showsDone
            anchors { left: parent.left; leftMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
            text: "‹ " + Texts.localized("Profile.Title")
            Accessible.name: Texts.localized("Profile.Title")
            onClicked: frame.stackView.pop()
        }
        Text {
            anchors.centerIn: parent
            text: frame.title
            font: Theme.headline
            color: Theme.label
        }
        ModalButton {
            objectName: "profileDone"
            visible: frame.showsDone
            anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
            text: Texts.localized("Misc.Done")
            systemImage: "checkmark"
            Accessible.name: text
            onClicked: frame.done()
        }
    }
    Flickable {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: column.height + Theme.padding * 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: column
            width: parent.width
            topPadding: Theme.spacing
            spacing: Theme.padding
        }
    }
}
