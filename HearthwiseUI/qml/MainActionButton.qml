import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI

// The full-width prominent call-to-action of a sheet or screen. It triggers its
// `action` (a Controls Action), or, when it has none, opens `url`; the action
// wins when both are set.
AbstractButton {
    id: root

    property string title
    property url url

    readonly property bool opensUrl: action === null && url.toString().length > 0

    Layout.fillWidth: true
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    height: 46
    implicitHeight: 46
    topPadding: 7
    bottomPadding: 7
    leftPadding: Theme.spacing
    rightPadding: Theme.spacing

    // Clicked is emitted only when there is no action to trigger.
    onClicked: if (opensUrl) Qt.openUrlExternally(url)

    contentItem: Text {
        objectName: "mainActionButtonTitle"
        text: root.title
        font: Theme.headline
        color: Theme.systemBackground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    background: BorderedProminent {
        objectName: "mainActionButtonBackground"
        opacity: root.down ? 0.75 : (root.enabled ? 1 : 0.4)
    }
}
