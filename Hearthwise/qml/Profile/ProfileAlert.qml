import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// The profile's alert: its title only, and OK.
Dialog {
    id: alert
    property ProfileViewModel model
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(300, parent ? parent.width - 2 * Theme.padding : 300)
    modal: true
    visible: model.alertText.length > 0
    closePolicy: Popup.NoAutoClose
    padding: Theme.padding
    background: Rectangle { radius: 14; color: Theme.secondarySystemGroupedBackground }
    contentItem: ColumnLayout {
        objectName: "profileAlertContent"
        spacing: Theme.spacing
        Text {
            objectName: "profileAlertTitle"
            Layout.fillWidth: true
            text: alert.model.alertText
            font: Theme.headline
            color: Theme.label
            wrapMode: Text.WrapAnywhere
            horizontalAlignment: Text.AlignHCenter
        }
        ModalButton {
            objectName: "profileAlertOk"
            Layout.fillWidth: true
            text: Texts.localized("Misc.Ok")
            Accessible.name: text
            onClicked: alert.model.closeAlert()
        }
    }
}
