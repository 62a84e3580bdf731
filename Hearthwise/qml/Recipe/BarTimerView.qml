import QtQuick
import HearthwiseUI
import Hearthwise

// One chip of the timers bar: the timer's recipe and its controls. A timer that
// finishes while its chip is shown turns the chip to the accent colour and shakes it
// five times within a second; any other change of state settles it again.
Rectangle {
    id: chip
    property CookingTimer timer
    signal removed()

    readonly property bool finished: timerState.state === "finished"
    readonly property color strokeColor: finished ? Theme.systemBackground : Theme.accent
    // The swing of the shake, 0 to 5: the chip rests at every whole number.
    property real position: 0
    // A timer already finished when its chip appears takes the colours without the shake.
    property bool shown: false
    Component.onCompleted: shown = true

    objectName: "barTimer"
    implicitWidth: content.implicitWidth + 16
    implicitHeight: content.implicitHeight + 16
    radius: 12
    color: finished ? Theme.accent : Qt.rgba(Theme.systemBackground.r, Theme.systemBackground.g,
                                              Theme.systemBackground.b, 0.5)
    transform: Translate { x: -5 * Math.sin(2 * Math.PI * chip.position) }

    NumberAnimation {
        id: shake
        target: chip
        property: "position"
        from: 0; to: 5
        duration: 1000
        easing.type: Easing.OutQuad
    }
    TimerRow {
        id: timerState
        timer: chip.timer
        active: false
    }
    Connections {
        target: timerState
        enabled: chip.shown
        function onStateChanged() {
            if (timerState.state === "finished") {
                shake.restart()
            } else {
                shake.stop()
                chip.position = 0
            }
        }
    }

    Column {
        id: content
        x: 8; y: 8
        Text {
            objectName: "barTimerRecipe"
            width: Math.min(implicitWidth, 170)
            leftPadding: -2; rightPadding: -2
            text: chip.timer ? chip.timer.recipeName : ""
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            font: Theme.footnote
            color: chip.strokeColor
        }
        TimerView {
            timer: chip.timer
            strokeColor: chip.strokeColor
            onRemoved: chip.removed()
        }
    }
}
