import QtQuick
import QtQuick.Layouts
import HearthwiseUI

// A destination whose screen is not part of the app yet: its title and symbol.
Rectangle {
    id: page
    property string destination
    property string title
    property string symbol
    color: Theme.systemGroupedBackground

    Text {
        id: heading
        objectName: "pageTitle"
        anchors { left: parent.left; top: parent.top; margins: Theme.padding * 1.5 }
        text: page.title
        font: Theme.largeTitle
        color: Theme.label
    }
    SystemImage {
        anchors.centerIn: parent
        systemName: page.symbol
        color: Theme.systemGray3
        size: 64
    }
}
