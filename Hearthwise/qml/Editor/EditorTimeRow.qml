import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hearthwise
import HearthwiseUI

// A time row: its title and the time's text; a tap anywhere on it shows or hides the
// duration wheels below.
Column {
    id: root
    property string title
    property string detail
    property double duration: 0
    property bool expanded: false
    property bool showsSeparator: true
    signal durationEdited(double seconds)

    width: parent ? parent.width : implicitWidth

    AbstractButton {
        id: header
        objectName: root.objectName + "Header"
        width: root.width
        implicitHeight: Theme.touchTarget
        leftPadding: Theme.padding
        rightPadding: Theme.padding
        Accessible.name: root.title
        background: null
        onClicked: root.expanded = !root.expanded
        contentItem: RowLayout {
            spacing: 8
            Text { text: root.title; font: Theme.body; color: Theme.label }
            Item { Layout.fillWidth: true }
            Text { objectName: root.objectName + "Text"; text: root.detail; font: Theme.body; color: Theme.secondaryLabel }
            SystemImage {
                systemName: root.expanded ? "chevron.down" : "chevron.right"
                color: Theme.tertiaryLabel
                size: 14
            }
        }
    }
    TimeDurationPicker {
        objectName: root.objectName + "Picker"
        visible: root.expanded
        width: root.width
        height: visible ? implicitHeight : 0
        duration: root.duration
        onDurationEdited: (seconds) => root.durationEdited(seconds)
    }
    Rectangle {
        visible: root.showsSeparator
        x: Theme.padding
        width: root.width - Theme.padding
        height: 1
        color: Theme.separator
    }
}
