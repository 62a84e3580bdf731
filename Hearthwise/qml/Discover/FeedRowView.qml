import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// One feed entry as a card: source, title, picture, age.
AbstractButton {
    id: card
    property string source
    property string title
    property string image
    property date pubDate
    signal tapped()
    height: 184
    Accessible.name: title
    onClicked: tapped()

    background: Rectangle {
        radius: 10
        color: Theme.secondarySystemGroupedBackground
    }
    contentItem: Item {
        Row {
            id: top
            x: Theme.spacing
            y: Theme.spacing
            width: parent.width - 2 * Theme.spacing
            height: parent.height - bottom.height - Theme.spacing
            spacing: Theme.spacing
            Column {
                width: parent.width - (picture.visible ? picture.width + parent.spacing : 0)
                height: parent.height
                spacing: 4
                clip: true
                Text {
                    width: parent.width
                    text: card.source
                    font.pixelSize: Theme.footnote.pixelSize
                    font.weight: Font.Black
                    color: Theme.systemGray
                    elide: Text.ElideRight
                }
                Text {
                    width: parent.width
                    height: parent.height - y
                    text: card.title
                    font.pixelSize: Theme.headline.pixelSize
                    font.weight: Font.DemiBold
                    font.letterSpacing: -0.5
                    color: Theme.label
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                }
            }
            Rectangle {
                id: picture
                visible: card.image !== ""
                width: 124
                height: 124
                radius: 10
                clip: true
                color: Theme.systemGray6
                StretchedImage {
                    id: photo
                    anchors.fill: parent
                    source: card.image
                    sourceSize: Qt.size(248, 248)
                }
                BusyIndicator {
                    anchors.centerIn: parent
                    visible: photo.status === Image.Loading
                    running: visible
                }
            }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: bottom.top }
            height: 1
            color: Theme.separator
        }
        Item {
            id: bottom
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 34
            // The same short relative wording as the recipe screen's times; it moves on
            // at whole minutes while the card is on screen.
            TimeText {
                id: age
                style: TimeText.Relative
                date: card.pubDate
                active: card.visible
            }
            Text {
                objectName: "feedRowAge"
                x: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: age.text
                font.pixelSize: Theme.footnote.pixelSize
                font.weight: Font.DemiBold
                color: Theme.systemGray
            }
        }
    }
}
