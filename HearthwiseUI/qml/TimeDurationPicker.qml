import QtQuick
import QtQuick.Controls
import HearthwiseUI

// Three wheels (days, hours, minutes) over a duration in seconds, each with its
// unit word in the user's language beside it. The owner holds the seconds:
//
//     TimeDurationPicker {
//         duration: editor.cookingTime
//         onDurationEdited: (seconds) => editor.cookingTime = seconds
//     }
Item {
    id: root

    property double duration: 0
    signal durationEdited(double seconds)

    implicitWidth: 320
    implicitHeight: 180

    TimeDurationWheels {
        id: wheels
        duration: root.duration
        onDurationEdited: (seconds) => root.durationEdited(seconds)
        // A new duration from the owner moves the wheels without animation.
        onRowsChanged: root.showRows()
    }

    function showRows() {
        dayWheel.show(wheels.days)
        hourWheel.show(wheels.hours)
        minuteWheel.show(wheels.minutes)
    }
    Component.onCompleted: showRows()

    component Wheel: Tumbler {
        id: wheel
        property int wheelIndex
        property bool showing: false
        // Sets the row without reporting it as the user's choice.
        function show(row) {
            showing = true
            currentIndex = row
            showing = false
        }
        model: wheels.rowCount(wheelIndex)
        visibleItemCount: 5
        wrap: false
        onMovingChanged: if (!moving && !showing) wheels.selectRow(wheelIndex, currentIndex)
        delegate: Component {
            Text {
                required property int index
                text: index
                font: Theme.title2
                color: Theme.label
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2)
            }
        }
    }

    // The selection band behind the chosen rows.
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: parent.height / 5
        radius: 8
        color: Theme.systemGray5
    }

    // Each number ends just before its unit word; the words sit at a fifth, at
    // half and at five sixths of the width.
    readonly property var unitX: [width / 5, width / 2 + 5, width - width / 6]
    readonly property real wheelWidth: Math.min(70, width / 5)
    Wheel { id: dayWheel; objectName: "durationDays"; wheelIndex: 0; x: root.unitX[0] - width - 6; width: root.wheelWidth; height: root.height }
    Wheel { id: hourWheel; objectName: "durationHours"; wheelIndex: 1; x: root.unitX[1] - width - 6; width: root.wheelWidth; height: root.height }
    Wheel { id: minuteWheel; objectName: "durationMinutes"; wheelIndex: 2; x: root.unitX[2] - width - 6; width: root.wheelWidth; height: root.height }

    component UnitWord: Text {
        font: Theme.headline
        color: Theme.label
        anchors.verticalCenter: parent.verticalCenter
    }
    UnitWord { objectName: "durationDayUnit"; text: wheels.dayUnit; x: root.unitX[0] }
    UnitWord { objectName: "durationHourUnit"; text: wheels.hourUnit; x: root.unitX[1] }
    UnitWord { objectName: "durationMinuteUnit"; text: wheels.minuteUnit; x: root.unitX[2] }
}
