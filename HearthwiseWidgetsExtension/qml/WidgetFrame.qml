import QtQuick

import HearthwiseWidgets

// The common frame of the home-screen sizes: the category's name in the accent
// colour, a divider, then the layout's list or the empty message centred below.
Item {
    id: frame
    required property WidgetEntry entry
    // The whole widget's link; empty opens the app without one.
    property string link: entry.categoryURL
    property Component list
    readonly property real padding: 16
    readonly property real spacing: 8

    MouseArea {
        objectName: "widgetBackground"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: mouse => mouse.button === Qt.RightButton ? frame.entry.configure() : frame.entry.activate(frame.link)
    }
    Text {
        id: header
        objectName: "widgetHeader"
        x: frame.padding
        y: frame.padding
        width: frame.width - 2 * frame.padding
        text: frame.entry.headerText
        font: WidgetTheme.headline
        color: WidgetTheme.accent
        elide: Text.ElideRight
    }
    Rectangle {
        id: divider
        x: frame.padding
        y: header.y + header.height + frame.spacing
        width: frame.width - frame.padding
        height: 1
        color: WidgetTheme.separator
    }
    Item {
        id: body
        x: 0
        y: divider.y + divider.height + frame.spacing
        width: frame.width
        height: frame.height - y
        Text {
            objectName: "widgetEmpty"
            visible: frame.entry.recipes.length === 0
            anchors.centerIn: parent
            width: parent.width - 2 * frame.padding
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: frame.entry.emptyText
            font: WidgetTheme.footnote
            color: WidgetTheme.systemGray
        }
        Loader {
            visible: frame.entry.recipes.length > 0
            active: visible
            width: parent.width
            sourceComponent: frame.list
        }
    }
}
