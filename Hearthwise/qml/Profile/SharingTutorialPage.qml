import QtQuick
import HearthwiseUI
import Hearthwise

// The tutorial on adding recipes from other apps' share menus. This build has no
// video player, so the page offers the video to the desktop's own player.
ProfilePageFrame {
    id: page
    objectName: "tutorialPage"
    property ProfileViewModel model
    Component.onCompleted: model.screenAppeared("Sharing Tutorial")

    Text {
        x: Theme.padding
        width: parent.width - 2 * Theme.padding
        text: Texts.localized("Profile.FAQ.AddRecipeExtension.Title")
        font: Theme.headline
        color: Theme.label
        wrapMode: Text.WordWrap
    }
    MainActionButton {
        objectName: "playTutorial"
        x: Theme.padding
        width: parent.width - 2 * Theme.padding
        visible: page.model.hasTutorialVideo
        title: "▶"
        Accessible.name: Texts.localized("Profile.FAQ.AddRecipeExtension.Title")
        action: Action { onTriggered: page.model.playTutorial() }
    }
}
