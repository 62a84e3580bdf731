import QtQuick
import HearthwiseWidgets

// A recipe's picture at 4:3, filling its frame, with rounded corners.
Rectangle {
    id: thumbnail
    property string source
    radius: 5
    clip: true
    color: WidgetTheme.systemGray6
    Image {
        anchors.fill: parent
        source: thumbnail.source
        fillMode: Image.PreserveAspectCrop
        clip: true
        smooth: true
    }
}
