import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// One cooking timer: its live time label, the ring button that pauses, resumes or
// restarts it, and the ring button that removes it (the owner's `removed` handler).
Row {
    id: view
    property CookingTimer timer
    property color strokeColor: Theme.accent
    property bool active: visible
    signal removed()

    spacing: 10

    TimerRow {
        id: row
        timer: view.timer
        active: view.active
    }
    TimeText {
        id: countdown
        style: TimeText.Timer
        date: view.timer ? view.timer.endDate : new Date()
        active: view.active && row.state === "scheduled"
    }

    Item {
        anchors.verticalCenter: parent.verticalCenter
        width: widest.implicitWidth
        height: widest.implicitHeight
        Text {
            id: widest
            text: "99:99:99"
            font: Theme.headline
            opacity: 0
        }
        Text {
            objectName: "timerLabel"
            font: Theme.headline
            text: row.state === "scheduled" ? countdown.text
                : row.state === "paused" ? row.remainingText
                : row.state === "finished" ? Texts.localized("Misc.Done") : ""
            color: row.state === "paused" ? Theme.systemGray
                 : row.state === "finished" ? view.strokeColor : Theme.label
        }
    }
    Row {
        anchors.verticalCenter: parent.verticalCenter
        AbstractButton {
            objectName: "timerPrimary"
            Accessible.name: row.primarySymbol
            width: 44; height: 44
            onClicked: row.primary()
            contentItem: Item {
                GaugeRing {
                    anchors.centerIn: parent
                    width: 24; height: 24
                    progress: Math.max(0, row.progress)
                    strokeColor: view.strokeColor
                    SystemImage {
                        anchors.centerIn: parent
                        visible: row.primarySymbol.length > 0
                        systemName: row.primarySymbol
                        color: view.strokeColor
                        size: 16
                    }
                }
            }
            background: Item {}
        }
        AbstractButton {
            objectName: "timerRemove"
            Accessible.name: Texts.localized("Misc.Delete")
            width: 44; height: 44
            onClicked: view.removed()
            contentItem: Item {
                GaugeRing {
                    anchors.centerIn: parent
                    width: 24; height: 24
                    progress: 1
                    strokeColor: view.strokeColor
                    SystemImage {
                        anchors.centerIn: parent
                        systemName: "xmark"
                        color: view.strokeColor
                        size: 14
                    }
                }
            }
            background: Item {}
        }
    }
}
