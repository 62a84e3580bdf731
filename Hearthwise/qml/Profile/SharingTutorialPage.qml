import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// The tutorial on adding recipes from other apps' share menus: the video plays while
// the page is on screen and starts from the beginning on every visit. Without the
// multimedia module the page hands the video to the desktop's own player.
ProfilePageFrame {
    id: page
    objectName: "tutorialPage"
    property ProfileViewModel model
    Component.onCompleted: model.screenAppeared("Sharing Tutorial")

    StackView.onActivated: if (playerLoader.item) playerLoader.item.play()
    StackView.onDeactivating: if (playerLoader.item) playerLoader.item.rewind()

    Text {
        x: Theme.padding
        width: parent.width - 2 * Theme.padding
        text: Texts.localized("Profile.FAQ.AddRecipeExtension.Title")
        font: Theme.headline
        color: Theme.label
        wrapMode: Text.WordWrap
    }
    Loader {
        id: playerLoader
        objectName: "tutorialPlayerLoader"
        x: Theme.padding
        width: parent.width - 2 * Theme.padding
        // The video is a phone's screen: as tall as the page leaves room for.
        height: Math.max(200, page.height - 3 * Theme.touchTarget - 2 * Theme.padding)
        active: !page.model.usesDesktopPlayer && page.model.tutorialVideo.toString().length > 0
        source: "TutorialVideoPlayer.qml"
        onLoaded: item.source = page.model.tutorialVideo
        // The loader has printed the component's errors; the model logs the switch.
        onStatusChanged: if (status === Loader.Error) page.model.playerUnavailable(source.toString())
        visible: status === Loader.Ready
    }
    Connections {
        target: playerLoader.item
        function onUnavailable(reason) { page.model.playerUnavailable(reason) }
    }
    MainActionButton {
        objectName: "openTutorialInPlayer"
        x: Theme.padding
        width: parent.width - 2 * Theme.padding
        visible: page.model.usesDesktopPlayer && page.model.tutorialVideo.toString().length > 0
        title: Texts.localized("Profile.FAQ.AddRecipeExtension.OpenInPlayer")
        Accessible.name: title
        action: Action { onTriggered: page.model.playTutorial() }
    }
}
