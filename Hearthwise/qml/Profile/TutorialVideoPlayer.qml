import QtQuick
import QtQuick.Controls
import QtMultimedia
import HearthwiseUI
import Hearthwise

// The tutorial video and its play/pause button. Its page loads it apart from itself,
// so that an installation without the multimedia module still shows the page, which
// then offers the desktop's player instead; so it does when the video cannot be played
// here (no decoder for it, say).
Item {
    id: root
    objectName: "tutorialPlayer"
    property url source
    readonly property bool playing: player.playbackState === MediaPlayer.PlayingState
    signal unavailable(string reason)

    function play() { player.play() }
    // Leaving the page: paused at the start, so that the next visit plays from the beginning.
    function rewind() {
        player.pause()
        player.position = 0
    }

    implicitHeight: output.height + Theme.spacing + toggle.height

    MediaPlayer {
        id: player
        objectName: "tutorialMediaPlayer"
        source: root.source
        videoOutput: output
        onErrorOccurred: (error, errorString) => root.unavailable(errorString)
    }
    VideoOutput {
        id: output
        objectName: "tutorialVideoOutput"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: parent.height - Theme.spacing - toggle.height
        fillMode: VideoOutput.PreserveAspectFit
        TapHandler { onTapped: toggle.clicked() }
    }
    AbstractButton {
        id: toggle
        objectName: "tutorialPlayPause"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: Theme.touchTarget
        height: Theme.touchTarget
        Accessible.name: root.playing ? Texts.localized("Profile.FAQ.AddRecipeExtension.Pause")
                                      : Texts.localized("Profile.FAQ.AddRecipeExtension.Play")
        onClicked: root.playing ? player.pause() : player.play()
        background: Rectangle {
            radius: width / 2
            color: Theme.accent
            opacity: toggle.down ? 0.75 : 1
        }
        contentItem: Item {
            SystemImage {
                anchors.centerIn: parent
                systemName: root.playing ? "pause.fill" : "play.fill"
                color: Theme.systemBackground
                size: 22
            }
        }
    }
}
