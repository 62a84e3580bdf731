import QtQuick
import HearthwiseUI
import Hearthwise

// The label of the offer to start a timer: the span's length, and the clock time at
// which a timer started now would end (moving on with the clock).
Column {
    id: label
    property real timeInterval: 0
    property bool active: visible
    spacing: Theme.spacing / 2

    TimeText {
        id: readyAt
        style: TimeText.Time
        interval: label.timeInterval
        active: label.active
    }
    Row {
        spacing: Theme.spacing / 2
        SystemImage { systemName: "timer"; color: Theme.accent; size: 20; anchors.verticalCenter: parent.verticalCenter }
        Text {
            objectName: "addTimerDuration"
            text: RecipeTexts.duration(label.timeInterval)
            font: Theme.headline
            color: Theme.label
        }
    }
    Text {
        objectName: "addTimerReadyAt"
        text: RecipeTexts.readyAt(readyAt.text)
        font: Theme.subheadline
        color: Theme.systemGray
    }
}
