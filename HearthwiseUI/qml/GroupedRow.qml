import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI

// A row of an inset grouped list: an optional symbol, the title, an optional
// detail text and disclosure chevron, at least one touch target high.
AbstractButton {
    id: root

    property string systemImage
    property color symbolColor: Theme.accent
    property string detail
    property bool showsChevron: false
    property bool showsSeparator: true
    // The text the separator starts under; a row that lays out its own content
    // names its text here.
    property Item titleItem: title

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(Theme.touchTarget, contentItem.implicitHeight + topPadding + bottomPadding)
    leftPadding: Theme.padding
    rightPadding: Theme.padding
    topPadding: 11
    bottomPadding: 11

    background: Rectangle {
        color: root.down ? Theme.systemGray5 : "transparent"
        radius: Theme.groupedCornerRadius
        Rectangle {
            objectName: "rowSeparator"
            visible: root.showsSeparator
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            // Under the title, as in the platform's lists.
            anchors.leftMargin: (root.titleItem ? root.titleItem.x : 0) + root.leftPadding
            height: 1
            color: Theme.separator
        }
    }
    contentItem: RowLayout {
        spacing: 12
        SystemImage {
            visible: root.systemImage.length > 0
            systemName: root.systemImage
            color: root.symbolColor
            size: 22
        }
        Text {
            id: title
            Layout.fillWidth: true
            text: root.text
            font: Theme.body
            color: root.enabled ? Theme.label : Theme.tertiaryLabel
            elide: Text.ElideRight
        }
        Text {
            visible: root.detail.length > 0
            text: root.detail
            font: Theme.body
            color: Theme.secondaryLabel
        }
        SystemImage {
            visible: root.showsChevron
            systemName: "chevron.right"
            color: Theme.tertiaryLabel
            size: 16
        }
    }
}
