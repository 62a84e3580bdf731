import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// The welcome sheet (greeting, card with the developer's note, the app's features)
// or the what's-new sheet of a version (its new features), with the Continue button
// pinned to the foot. Continue is the only way out.
Rectangle {
    id: sheet
    objectName: "whatsNewSheet"
    property bool welcome: true
    property string version
    // Regular width: the narrower columns of a wide screen.
    property bool regular: width > 600
    readonly property bool smallScreen: height <= 667

    signal closed()

    color: Theme.systemBackground

    WhatsNewViewModel {
        id: model
        welcome: sheet.welcome
        version: sheet.version
        accent: Theme.accent
    }
    Component.onCompleted: model.appeared()

    Flickable {
        id: scroll
        anchors.fill: parent
        contentHeight: column.height + footer.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: scroll.width
            topPadding: sheet.smallScreen ? 50 : 65
            spacing: Theme.padding

            Text {
                objectName: "whatsNewTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, parent.width - 2 * Theme.padding)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                text: model.styledTitle
                font.pixelSize: Theme.largeTitle.pixelSize
                font.bold: true
                color: Theme.label
            }

            Rectangle {
                objectName: "greetingCard"
                visible: sheet.welcome
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(sheet.regular ? 500 : parent.width, parent.width) - 16
                height: Math.max(about.implicitHeight, photoSlot.height) + 2 * Theme.padding
                radius: 10
                clip: true
                // A frosted card on the sheet's white: a light fill, not the same white.
                color: Theme.systemGray6
                RowLayout {
                    anchors { fill: parent; margins: Theme.padding }
                    spacing: 0
                    Text {
                        id: about
                        Layout.fillWidth: true
                        // The photo reaches 20 into this side.
                        Layout.rightMargin: 20
                        text: Texts.localized("Welcome.AboutMe")
                        font: Theme.subheadline
                        color: Theme.secondaryLabel
                        wrapMode: Text.WordWrap
                    }
                    // The round photo is 150 wide in a slot 40 narrower, so it reaches 20
                    // beyond the slot on each side. The card's padding is narrower than
                    // that and the card clips: the margin keeps the outer side whole.
                    Item {
                        id: photoSlot
                        Layout.preferredWidth: 110
                        Layout.preferredHeight: 150
                        Layout.rightMargin: 20
                        Image {
                            objectName: "welcomePhoto"
                            anchors.centerIn: parent
                            width: 150
                            height: 150
                            source: "qrc:/Hearthwise/Onboarding/my-welcome-photo.svg"
                            sourceSize: Qt.size(300, 300)
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                }
            }

            Column {
                objectName: "whatsNewOptions"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(sheet.regular ? 400 : 320, parent.width - 2 * (sheet.smallScreen ? 20 : 35))
                spacing: 0
                Repeater {
                    model: model.options
                    RowLayout {
                        required property var modelData
                        width: parent.width
                        spacing: 0
                        Item {
                            Layout.preferredWidth: 40
                            Layout.preferredHeight: 40
                            SystemImage { anchors.centerIn: parent; systemName: modelData.image; color: Theme.accent; size: 30 }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.margins: Theme.padding
                            spacing: 5
                            Text {
                                Layout.fillWidth: true
                                text: modelData.title
                                font.pixelSize: Theme.subheadline.pixelSize
                                font.bold: true
                                color: Theme.label
                                wrapMode: Text.WordWrap
                            }
                            Text {
                                Layout.fillWidth: true
                                text: modelData.description
                                font: Theme.subheadline
                                color: Theme.secondaryLabel
                                wrapMode: Text.WordWrap
                            }
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: continueButton.height + 32 + 8 + Theme.spacing
        color: Qt.rgba(Theme.systemBackground.r, Theme.systemBackground.g, Theme.systemBackground.b, 0.92)
        MainActionButton {
            id: continueButton
            objectName: "continueButton"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 32 }
            width: Math.min(400, parent.width - 64)
            title: Texts.localized("WhatsNew.ContinueButton")
            Accessible.name: title
            action: Action { onTriggered: sheet.closed() }
        }
    }
}
