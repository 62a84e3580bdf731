import QtQuick
import HearthwiseUI
import Hearthwise

// The running cooking timers of every recipe, as chips in a row across the top of a
// screen; nothing (and no room taken) while there is no timer.
Rectangle {
    id: bar
    objectName: "timersBar"
    property real barHeight: 70
    readonly property int count: timers.count

    height: count > 0 ? barHeight : 0
    visible: count > 0
    color: Theme.secondarySystemGroupedBackground
    clip: true

    Behavior on height { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }

    TimersBarModel { id: timers }

    ListView {
        id: chips
        objectName: "timersBarList"
        anchors.fill: parent
        anchors.leftMargin: Theme.padding
        anchors.rightMargin: Theme.padding
        orientation: ListView.Horizontal
        spacing: 12
        snapMode: ListView.SnapToItem
        boundsBehavior: Flickable.StopAtBounds
        model: timers
        delegate: Item {
            required property int index
            required property CookingTimer timer
            width: chip.width
            height: chips.height
            BarTimerView {
                id: chip
                anchors.verticalCenter: parent.verticalCenter
                timer: parent.timer
                onRemoved: timers.remove(parent.index)
            }
        }
    }
}
