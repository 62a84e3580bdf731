import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// The Discover destination: the feed grid on its own navigation stack; a card pushes
// the article.
Item {
    id: page
    objectName: "discoverPage"
    property string destination
    property string title
    property string symbol

    StackView {
        id: stack
        objectName: "discoverStack"
        anchors.fill: parent
        initialItem: DiscoverFeedView {
            stackView: stack
        }
    }
}
