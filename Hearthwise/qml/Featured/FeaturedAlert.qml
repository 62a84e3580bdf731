import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// The home screen's one alert: asking before a category is deleted, or telling that
// the clipboard held no usable link.
Dialog {
    id: alert
    objectName: "featuredAlert"
    property FeaturedController controller

    readonly property bool deleting: controller.alertKind === "deleteCategoryConfirm"

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(300, parent ? parent.width - 2 * Theme.padding : 300)
    modal: true
    visible: controller.alertKind !== ""
    closePolicy: Popup.NoAutoClose
    padding: Theme.padding
    background: Rectangle { radius: 14; color: Theme.secondarySystemGroupedBackground }

    contentItem: ColumnLayout {
        objectName: "featuredAlertContent"
        spacing: Theme.spacing
        Text {
            objectName: "alertTitle"
            Layout.fillWidth: true
            text: alert.controller.alertTitle
            font: Theme.headline
            color: Theme.label
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            Layout.fillWidth: true
            text: alert.controller.alertMessage
            font: Theme.footnote
            color: Theme.label
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        RowLayout {
            Layout.fillWidth: true
            ModalButton {
                objectName: "alertCancel"
                Layout.fillWidth: true
                visible: alert.deleting
                text: Texts.localized("Misc.Cancel")
                Accessible.name: text
                onClicked: alert.controller.closeAlert()
            }
            ModalButton {
                objectName: "alertDelete"
                Layout.fillWidth: true
                visible: alert.deleting
                text: Texts.localized("Misc.Delete")
                Accessible.name: text
                contentItem: Text {
                    text: parent.text
                    font: Theme.body
                    color: Theme.systemRed
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: alert.controller.deleteConfirmed()
            }
            ModalButton {
                objectName: "alertOk"
                Layout.fillWidth: true
                visible: !alert.deleting
                text: Texts.localized("Misc.Ok")
                Accessible.name: text
                onClicked: alert.controller.closeAlert()
            }
        }
    }
}
