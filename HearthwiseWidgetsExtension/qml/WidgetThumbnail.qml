import QtQuick
import HearthwiseUI

// A recipe's picture at 4:3, filling its frame, with rounded corners.
Rectangle {
    id: thumbnail
    property string source
    radius: 5
    clip: true
    color: Theme.systemGray6
    StretchedImage {
        anchors.fill: parent
        source: thumbnail.source
        asynchronous: false
    }
}
