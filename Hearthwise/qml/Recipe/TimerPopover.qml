import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// The popover of a tapped time span, beside it: the offer to start a timer for the
// span, or the span's timer when it has one (running, paused or finished).
Popup {
    id: popover
    objectName: "timerPopover"
    // {kind: "add", step, intervalIndex, timeInterval} or {kind: "show", timer}
    property var kind: null
    // The span's box in the parent's coordinates.
    property rect anchor
    signal addRequested(int step, int intervalIndex)
    signal removeRequested(CookingTimer timer)

    readonly property real inset: 16
    x: Math.max(0, Math.min(anchor.x - inset, (parent ? parent.width : 0) - width))
    y: anchor.y + anchor.height + inset / 2
    padding: Theme.padding
    modal: false
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: kind = null

    background: Rectangle {
        color: Theme.systemGroupedBackground
        radius: 12
        border.color: Theme.separator
    }

    contentItem: Loader {
        sourceComponent: !popover.kind ? null : popover.kind.kind === "add" ? addComponent : showComponent
    }

    Component {
        id: addComponent
        AbstractButton {
            id: addButton
            objectName: "addTimerButton"
            Accessible.name: RecipeTexts.duration(popover.kind ? popover.kind.timeInterval : 0)
            implicitWidth: label.implicitWidth
            implicitHeight: label.implicitHeight
            scale: pressed ? 0.95 : 1
            opacity: pressed ? 0.95 : 1
            contentItem: AddTimerView { id: label; timeInterval: popover.kind ? popover.kind.timeInterval : 0 }
            background: Item {}
            onClicked: {
                const kind = popover.kind
                popover.close()
                popover.addRequested(kind.step, kind.intervalIndex)
            }
        }
    }
    Component {
        id: showComponent
        TimerView {
            timer: popover.kind ? popover.kind.timer : null
            strokeColor: Theme.accent
            onRemoved: {
                const timer = popover.kind.timer
                popover.close()
                popover.removeRequested(timer)
            }
        }
    }
}
