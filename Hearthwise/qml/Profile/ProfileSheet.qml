import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// The profile screen as the home screen's sheet, with its own navigation stack for
// the help, history and documents pages.
Rectangle {
    id: profile
    objectName: "profileSheet"
    signal closed()
    color: Theme.systemGroupedBackground

    ProfileViewModel {
        id: profileModel
        pad: AppScene.rootNavigation ? AppScene.rootNavigation.idiom === "pad" : false
    }

    StackView {
        id: stack
        objectName: "profileStack"
        anchors.fill: parent
        initialItem: ProfilePage {
            model: profileModel
            stackView: stack
            onDone: profile.closed()
        }
    }

    ProfileAlert {
        model: profileModel
    }

    // Until the app has its share sheet: the address to pass on, selectable.
    Popup {
        id: shareSheet
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(340, profile.width - 2 * Theme.padding)
        modal: true
        visible: profileModel.sharing
        closePolicy: Popup.CloseOnEscape
        onClosed: profileModel.closeShare()
        padding: Theme.padding
        background: Rectangle { radius: 14; color: Theme.secondarySystemGroupedBackground }
        contentItem: Column {
            objectName: "shareSheetContent"
            spacing: Theme.spacing
            TextEdit {
                width: shareSheet.availableWidth
                readOnly: true
                selectByMouse: true
                text: profileModel.storeAddress()
                font: Theme.body
                color: Theme.label
                wrapMode: TextEdit.WrapAnywhere
            }
            ModalButton {
                objectName: "shareClose"
                anchors.right: parent.right
                text: Texts.localized("Misc.Close")
                Accessible.name: text
                onClicked: profileModel.closeShare()
            }
        }
    }
}
