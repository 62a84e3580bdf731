import QtQuick
import HearthwiseUI
import Hearthwise

// One entry of the step list: a section heading as written, or a numbered step with
// its photo and its text, whose time spans can be tapped.
Column {
    id: row
    required property int index
    required property string instructionId
    required property bool isSection
    required property string text
    required property int stepNumber
    required property string stepLabel
    required property url picture
    required property var intervals
    // A span was tapped: its step number, its index among the step's spans and its box in `row`.
    signal spanTapped(int stepNumber, int intervalIndex, rect box)

    objectName: "instruction-" + index
    spacing: Theme.spacing / 2
    topPadding: 10
    bottomPadding: 10

    Text {
        visible: row.isSection
        width: row.width
        text: row.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.headline
        color: Theme.label
    }
    Text {
        visible: !row.isSection
        text: row.stepLabel
        font: Theme.footnote
        color: Theme.secondaryLabel
    }
    Item {
        visible: !row.isSection && row.picture.toString().length > 0
        width: row.width
        height: visible ? photo.height : 0
        Image {
            id: photo
            objectName: "stepPhoto-" + row.index
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(row.width, 440)
            height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
            source: parent.visible ? row.picture : ""
            asynchronous: true
            cache: false
            fillMode: Image.PreserveAspectFit
        }
    }
    TappableTextView {
        id: stepText
        objectName: "stepText-" + row.index
        visible: !row.isSection
        width: row.width
        plainText: row.text
        matches: row.intervals
        // Qualified: unqualified, mapFromItem is the text's own and leaves the box in the
        // text's coordinates, so the popover covered the time it was opened for.
        onSpanTapped: (spanIndex, box) => row.spanTapped(row.stepNumber, spanIndex, row.mapFromItem(stepText, box))
    }
}
