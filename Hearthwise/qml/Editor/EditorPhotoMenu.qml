import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hearthwise
import HearthwiseUI

// "Add Photo" and its menu: the photo library, or the camera (offered only where
// there is one).
AbstractButton {
    id: root
    signal choosePhoto()
    signal takePhoto()
    // Whether a camera can take the photo.
    property bool cameraAvailable: false

    implicitHeight: Theme.touchTarget
    implicitWidth: label.implicitWidth
    background: null
    Accessible.name: Texts.localized("AddRecipe.AddPhoto")
    onClicked: menu.popup(root, 0, root.height)
    contentItem: RowLayout {
        id: label
        spacing: 8
        SystemImage { systemName: "camera"; color: Theme.accent; size: 20 }
        Text {
            text: Texts.localized("AddRecipe.AddPhoto")
            font: Theme.body
            color: Theme.accent
            opacity: root.down ? 0.5 : 1
        }
    }
    Menu {
        id: menu
        objectName: "photoMenu"
        MenuItem {
            objectName: "choosePhoto"
            text: Texts.localized("AddRecipe.ChoosePhoto")
            icon.source: Theme.symbol("photo.on.rectangle", Theme.label)
            Accessible.name: text
            onTriggered: root.choosePhoto()
        }
        MenuItem {
            objectName: "takePhoto"
            text: Texts.localized("AddRecipe.TakePhoto")
            icon.source: Theme.symbol("camera", Theme.label)
            enabled: root.cameraAvailable
            Accessible.name: text
            onTriggered: root.takePhoto()
        }
    }
}
