import QtQuick
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// The home screen without recipes: while recipes arrive from the cloud a spinner and
// a notice, otherwise the hint how to add one, and, with Discover on, a link to it.
Item {
    id: empty
    property FeaturedController controller
    readonly property bool downloading: controller.viewModel ? controller.viewModel.showRecipesDownloadingPlaceholder : false

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.padding, 480)
        spacing: Theme.spacing

        ActivityIndicator {
            objectName: "downloadingIndicator"
            Layout.alignment: Qt.AlignHCenter
            visible: empty.downloading
            isAnimating: visible
            color: Theme.systemGray
        }
        Text {
            objectName: "downloadingHint"
            Layout.fillWidth: true
            visible: empty.downloading
            text: Texts.localized("Featured.RecipesDownloadingHint")
            font: Theme.body
            color: Theme.systemGray
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            objectName: "noRecipesHint"
            Layout.fillWidth: true
            visible: !empty.downloading
            textFormat: Text.StyledText
            text: Texts.localized("Featured.NoRecipesHint.Start")
                  + "<img src=\"" + Theme.symbol("square.and.arrow.up", Theme.systemGray) + "\" width=\"18\" height=\"18\">"
                  + Texts.localized("Featured.NoRecipesHint.End")
            font: Theme.body
            color: Theme.systemGray
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            objectName: "discoverLink"
            Layout.fillWidth: true
            visible: !empty.downloading && empty.controller.discoverLinkMarkdown.length > 0
            textFormat: Text.MarkdownText
            text: empty.controller.discoverLinkMarkdown
            font: Theme.body
            color: Theme.systemGray
            linkColor: Theme.accent
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            onLinkActivated: (link) => AppScene.openURL(link)
            HoverHandler { cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor }
        }
    }
}
