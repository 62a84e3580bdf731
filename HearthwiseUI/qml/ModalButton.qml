import QtQuick
import QtQuick.Controls
import HearthwiseUI

// The labelled toolbar button of sheets (Done, Cancel). It shows its text; the
// symbol name is kept for the label form with an icon, which this look does not
// use.
AbstractButton {
    id: root

    property string systemImage

    implicitWidth: Math.max(Theme.touchTarget, contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Theme.touchTarget
    leftPadding: Theme.spacing
    rightPadding: Theme.spacing

    background: null
    contentItem: Text {
        text: root.text
        font: Theme.body
        color: root.enabled ? Theme.accent : Theme.tertiaryLabel
        opacity: root.down ? 0.5 : 1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
