import QtQuick
import HearthwiseUI
import Hearthwise

// How recipes come in by themselves from a copied link.
ProfilePageFrame {
    id: page
    objectName: "autoimportPage"
    property ProfileViewModel model
    Component.onCompleted: model.screenAppeared("Autoimport Help")

    Text {
        objectName: "autoimportText"
        x: Theme.padding
        width: parent.width - 2 * Theme.padding
        text: Texts.localized("Profile.FAQ.Autoimport.Text")
        font: Theme.body
        color: Theme.label
        wrapMode: Text.WordWrap
    }
}
