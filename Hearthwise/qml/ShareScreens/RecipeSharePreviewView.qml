import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// The recipe as it will be exported: the share page for PDF and image, the markdown
// source in a monospaced font, or the plain text. The format menu and the options
// below; Share hands format and options to the detail screen, which makes the file or
// text and closes this sheet once it is ready.
Rectangle {
    id: preview
    objectName: "sharePreview"
    property RecipeShareFlow flow
    property string initialFormat
    readonly property RecipeSharePreviewModel model: previewModel
    signal closed()

    // The card's size in regular width; a phone's sheet fills its width.
    implicitWidth: 540
    implicitHeight: 620
    color: Theme.systemBackground

    RecipeSharePreviewModel {
        id: previewModel
        recipe: preview.flow ? preview.flow.previewRecipe() : undefined
        allowedFormats: preview.flow ? preview.flow.allowedFormats : []
        initialFormat: preview.initialFormat
        onShareRequested: (format, options) => preview.flow.shareArtifact(format, options)
    }

    // The inline bar, without a title: Cancel and Share, set a little low to leave the
    // sheet's drag indicator room above them.
    Item {
        id: bar
        objectName: "sharePreviewBar"
        readonly property real indicatorRoom: 8
        width: preview.width
        height: Theme.touchTarget + Theme.spacing + indicatorRoom
        ModalButton {
            objectName: "cancel"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing / 2
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: bar.indicatorRoom / 2
            text: Texts.localized("Misc.Cancel")
            systemImage: "xmark"
            Accessible.name: text
            onClicked: preview.closed()
        }
        AbstractButton {
            id: shareButton
            objectName: "share"
            Accessible.name: previewModel.shareTitle
            anchors.right: parent.right
            anchors.rightMargin: Theme.padding
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: bar.indicatorRoom / 2
            height: 36
            width: shareLabel.implicitWidth + 2 * Theme.padding
            onClicked: previewModel.share()
            background: BorderedProminent { radius: 18; opacity: shareButton.down ? 0.7 : 1 }
            contentItem: Text {
                id: shareLabel
                text: previewModel.shareTitle
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font: Theme.headline
                color: "white"
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.separator }
    }

    Loader {
        id: area
        objectName: "sharePreviewArea"
        anchors.top: bar.bottom
        anchors.bottom: toolbar.top
        width: preview.width
        sourceComponent: previewModel.showsPage ? pageArea : textArea
    }
    Component {
        id: pageArea
        HTMLPreview {
            objectName: "htmlPreview"
            html: previewModel.html
        }
    }
    Component {
        id: textArea
        Flickable {
            id: scroller
            clip: true
            contentWidth: width
            contentHeight: shownText.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
            TextEdit {
                id: shownText
                objectName: previewModel.selectedFormat === "markdown" ? "markdownPreview" : "textPreview"
                width: scroller.width
                padding: Theme.padding
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                text: previewModel.text
                color: Theme.label
                font: previewModel.selectedFormat === "markdown"
                      ? Qt.font({ family: "monospace", pixelSize: Theme.body.pixelSize > 0 ? Theme.body.pixelSize - 2 : 15 })
                      : Theme.body
            }
        }
    }

    Rectangle {
        id: toolbar
        anchors.bottom: parent.bottom
        width: preview.width
        height: 56
        color: Theme.systemGroupedBackground
        Rectangle { width: parent.width; height: 1; color: Theme.separator }
        AbstractButton {
            id: formatButton
            objectName: "share-format"
            Accessible.name: previewModel.formatTitle
            anchors.left: parent.left
            anchors.leftMargin: Theme.padding
            anchors.verticalCenter: parent.verticalCenter
            height: 44
            width: formatRow.implicitWidth
            onClicked: formatMenu.open()
            background: null
            contentItem: Row {
                id: formatRow
                spacing: Theme.spacing / 2
                SystemImage { anchors.verticalCenter: parent.verticalCenter; systemName: previewModel.formatSymbol; color: Theme.accent }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: previewModel.formatTitle
                    font: Theme.body
                    color: Theme.accent
                }
                SystemImage { anchors.verticalCenter: parent.verticalCenter; systemName: "chevron.up.chevron.down"; color: Theme.accent; size: 14 }
            }
            Popup {
                id: formatMenu
                objectName: "shareFormatMenu"
                y: -height - Theme.spacing
                width: 240
                padding: Theme.spacing / 2
                margins: Theme.spacing
                background: Rectangle { color: Theme.secondarySystemGroupedBackground; radius: 12; border.color: Theme.separator }
                contentItem: Column {
                    Repeater {
                        model: previewModel.formatEntries
                        ItemDelegate {
                            required property var modelData
                            objectName: "share-format-" + modelData.format
                            Accessible.name: modelData.title
                            width: 224
                            height: 44
                            contentItem: Row {
                                spacing: Theme.spacing
                                SystemImage { anchors.verticalCenter: parent.verticalCenter; systemName: modelData.symbol; color: Theme.accent }
                                Text { anchors.verticalCenter: parent.verticalCenter; text: modelData.title; font: Theme.body; color: Theme.label }
                            }
                            onClicked: {
                                formatMenu.close()
                                previewModel.selectedFormat = modelData.format
                            }
                        }
                    }
                }
            }
        }
        AbstractButton {
            id: optionsButton
            objectName: "share-options"
            Accessible.name: Texts.localized("RecipeShare.Preview.Options")
            anchors.right: parent.right
            anchors.rightMargin: Theme.padding
            anchors.verticalCenter: parent.verticalCenter
            height: 44
            width: optionsRow.implicitWidth
            onClicked: previewModel.isOptionsPresented = true
            background: null
            contentItem: Row {
                id: optionsRow
                spacing: Theme.spacing / 2
                SystemImage { anchors.verticalCenter: parent.verticalCenter; systemName: "slider.horizontal.3"; color: Theme.accent }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.localized("RecipeShare.Preview.Options")
                    font: Theme.body
                    color: Theme.accent
                }
            }
            // A popover over the button, in every width.
            Popup {
                id: optionsPopover
                objectName: "shareOptionsPopover"
                x: optionsButton.width - width
                y: -height - Theme.spacing
                margins: Theme.spacing
                padding: Theme.padding
                modal: false
                visible: previewModel.isOptionsPresented
                onClosed: previewModel.isOptionsPresented = false
                background: Rectangle { color: Theme.secondarySystemGroupedBackground; radius: 14; border.color: Theme.separator }
                contentItem: RecipeShareOptionsView {
                    options: previewModel.options
                    isTextFormat: previewModel.isTextFormat
                    onDone: optionsPopover.close()
                }
            }
        }
    }
}
