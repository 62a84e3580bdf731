import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// The root navigation: a tab bar on phones, a sidebar with a detail column on
// tablets. The selection lives in the navigation model, so links and activities
// switch the destination.
Item {
    id: root
    objectName: "rootView"

    readonly property NavigationModel navigationModel: AppScene.navigationModel
    readonly property RootNavigation rootNavigation: AppScene.rootNavigation

    readonly property bool phone: rootNavigation.idiom === "phone"
    readonly property string current: phone ? navigationModel.tabs : navigationModel.menu
    readonly property int sidebarWidth: 300

    function indexOf(item) {
        const list = rootNavigation.destinations
        for (let i = 0; i < list.length; ++i)
            if (list[i].item === item)
                return i
        return -1
    }

    // The detail: one page per destination, so each keeps its own state.
    StackLayout {
        id: pages
        objectName: "pages"
        x: root.phone ? 0 : root.sidebarWidth + 1
        y: 0
        width: root.width - x
        height: root.phone ? tabBar.y - 1 : root.height
        visible: root.indexOf(root.current) >= 0
        currentIndex: root.indexOf(root.current)
        Repeater {
            model: root.rootNavigation.destinations
            DestinationPage {
                required property var modelData
                required property int index
                objectName: "page-" + modelData.item
                isCurrent: index === pages.currentIndex
                destination: modelData.item
                title: modelData.item === "featured" && root.phone ? root.rootNavigation.appTitle : modelData.title
                symbol: modelData.symbol
            }
        }
    }

    Rectangle {
        visible: root.phone
        anchors { left: parent.left; right: parent.right; bottom: tabBar.top }
        height: 1
        color: Theme.separator
    }
    Rectangle {
        id: tabBar
        objectName: "tabBar"
        visible: root.phone
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: root.phone ? Theme.touchTarget + Theme.padding : 0
        color: Theme.secondarySystemGroupedBackground
        RowLayout {
            anchors.fill: parent
            spacing: 0
            Repeater {
                model: root.rootNavigation.destinations
                AbstractButton {
                    id: tab
                    required property var modelData
                    objectName: "tab-" + modelData.item
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    readonly property bool selected: root.navigationModel.tabs === modelData.item
                    onClicked: root.navigationModel.tabs = modelData.item
                    contentItem: Item {
                        Column {
                            anchors.centerIn: parent
                            spacing: 2
                            SystemImage {
                                anchors.horizontalCenter: parent.horizontalCenter
                                systemName: tab.modelData.symbol
                                color: tab.selected ? Theme.accent : Theme.systemGray
                                size: 24
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: tab.modelData.title
                                font: Theme.caption2
                                color: tab.selected ? Theme.accent : Theme.systemGray
                            }
                        }
                    }
                    background: Item {}
                }
            }
        }
    }

    Rectangle {
        id: sidebar
        objectName: "sidebar"
        visible: !root.phone
        width: root.sidebarWidth
        height: parent.height
        color: Theme.secondarySystemGroupedBackground
        Column {
            anchors.fill: parent
            anchors.margins: Theme.padding
            spacing: Theme.spacing / 2
            Text {
                text: root.rootNavigation.appTitle
                font: Theme.largeTitle
                color: Theme.label
                bottomPadding: Theme.spacing
            }
            Repeater {
                model: root.rootNavigation.destinations
                AbstractButton {
                    id: row
                    required property var modelData
                    objectName: "sidebar-" + modelData.item
                    width: parent.width
                    height: Theme.touchTarget
                    readonly property bool selected: root.navigationModel.menu === modelData.item
                    onClicked: root.navigationModel.menu = modelData.item
                    background: Rectangle {
                        radius: Theme.groupedCornerRadius
                        color: row.selected ? Theme.accent : "transparent"
                    }
                    contentItem: Row {
                        spacing: Theme.spacing
                        leftPadding: Theme.spacing
                        SystemImage {
                            anchors.verticalCenter: parent.verticalCenter
                            systemName: row.modelData.symbol
                            color: row.selected ? "white" : Theme.accent
                            size: 22
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.modelData.title
                            font: Theme.body
                            color: row.selected ? "white" : Theme.label
                        }
                    }
                }
            }
        }
    }
    Rectangle {
        visible: !root.phone
        x: root.sidebarWidth
        width: 1
        height: parent.height
        color: Theme.separator
    }
}
