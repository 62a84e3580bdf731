import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// The sheet that explains which notification settings timers need: four rows with a
// green tick or a red ring, read again whenever the app becomes active or they change;
// it closes itself once all four are right. Its button opens the app's own switches
// for these settings (there is no system settings page for them here). On a phone it
// covers the screen; on a tablet it is a card in the middle, as the other sheets are.
Popup {
    id: sheet
    objectName: "notificationsCheck"
    property bool card: false
    modal: true
    closePolicy: Popup.CloseOnEscape
    padding: Theme.padding
    width: !parent ? 400 : card ? Math.min(540, parent.width) : parent.width
    height: !parent ? 600 : card ? Math.min(620, parent.height) : parent.height
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    // Small is the screen's size, not the card's.
    readonly property bool small: (parent ? parent.height : height) <= 667
    property bool showsSwitches: false

    onOpened: {
        showsSwitches = false
        checklist.read()
    }

    NotificationChecklist {
        id: checklist
        onDismissRequested: sheet.close()
    }

    background: Rectangle { color: Theme.systemBackground; radius: sheet.card ? 12 : 0 }

    contentItem: Flickable {
        contentHeight: column.implicitHeight
        clip: true
        Column {
            id: column
            width: parent.width
            spacing: sheet.small ? 8 : 16
            Item { width: 1; height: sheet.small ? 8 : 32 }
            Text {
                width: parent.width
                text: Texts.localized("NotificationSettingsChecklist.Title")
                wrapMode: Text.Wrap
                font.pixelSize: sheet.small ? Theme.title.pixelSize : Theme.largeTitle.pixelSize
                font.bold: true
                color: Theme.label
            }
            Text {
                width: parent.width
                text: Texts.localized("NotificationSettingsChecklist.Subtitle")
                wrapMode: Text.Wrap
                font: Theme.headline
                color: Theme.label
            }
            Repeater {
                model: [
                    { key: "AllowNotifications", on: checklist.isNotificationsOn },
                    { key: "Immediate", on: checklist.isInTimeDeliveryOn },
                    { key: "Alerts", on: checklist.isAlertOn },
                    { key: "Sound", on: checklist.isSoundOn }
                ]
                Column {
                    required property var modelData
                    objectName: "checklistRow-" + modelData.key
                    property bool on: modelData.on
                    width: column.width
                    spacing: sheet.small ? 4 : 8
                    Row {
                        spacing: 6
                        SystemImage {
                            systemName: parent.parent.on ? "checkmark.circle" : "circle"
                            color: parent.parent.on ? Theme.systemGreen : Theme.systemRed
                            size: 20
                        }
                        Text {
                            text: Texts.localized("NotificationSettingsChecklist." + modelData.key + ".Title")
                            font: Theme.body
                            color: parent.parent.on ? Theme.systemGreen : Theme.systemRed
                        }
                    }
                    Text {
                        width: parent.width
                        text: Texts.localized("NotificationSettingsChecklist." + modelData.key + ".Description")
                        wrapMode: Text.Wrap
                        font: Theme.footnote
                        color: Theme.systemGray
                    }
                }
            }
            Column {
                objectName: "checklistSwitches"
                visible: sheet.showsSwitches
                width: parent.width
                Switch {
                    objectName: "switchAllowNotifications"
                    text: Texts.localized("NotificationSettingsChecklist.AllowNotifications.Title")
                    checked: checklist.isNotificationsOn
                    onToggled: checklist.setNotificationsAllowed(checked)
                }
                Switch {
                    objectName: "switchImmediate"
                    text: Texts.localized("NotificationSettingsChecklist.Immediate.Title")
                    checked: checklist.isInTimeDeliveryOn
                    onToggled: checklist.setInTimeDelivery(checked)
                }
                Switch {
                    objectName: "switchAlerts"
                    text: Texts.localized("NotificationSettingsChecklist.Alerts.Title")
                    checked: checklist.isAlertOn
                    onToggled: checklist.setAlerts(checked)
                }
                Switch {
                    objectName: "switchSound"
                    text: Texts.localized("NotificationSettingsChecklist.Sound.Title")
                    checked: checklist.isSoundOn
                    onToggled: checklist.setSounds(checked)
                }
            }
            MainActionButton {
                objectName: "openSettingsButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 400)
                title: Texts.localized("NotificationSettingsChecklist.OpenSettingsButton")
                action: Action { onTriggered: sheet.showsSwitches = true }
            }
            Button {
                objectName: "checklistClose"
                anchors.horizontalCenter: parent.horizontalCenter
                text: Texts.localized("Misc.Close")
                flat: true
                onClicked: sheet.close()
            }
        }
    }
}
