import QtQuick
import HearthwiseUI
import Hearthwise

// The icon of one category: its symbol, numbered picture or emoji on its
// colour, a circle for a plain category and a rounded square with a gear badge
// for a smart one. Give it a square frame; every measure follows its width.
//
//     CategoryIcon { width: 32; height: 32; category: model.category }
//     CategoryIcon { image: editor.selectedImage; colorHex: editor.selectedColorHex; isSmart: editor.isSmart }
Item {
    id: root

    // An opaque category (CategoryValues); when set it gives the three below.
    property var category: undefined
    // {kind: "systemImage"|"categoryImage"|"emoji", text, number}
    property var image: category !== undefined ? CategoryValues.image(category) : ({kind: "categoryImage", number: 1})
    property real colorHex: category !== undefined ? CategoryValues.colorHex(category) : 0xEA8D32
    property bool isSmart: category !== undefined ? CategoryValues.isSmart(category) : false

    implicitWidth: 32
    implicitHeight: 32

    // Reading the singleton installs the picture provider on this engine.
    readonly property int availableIcons: CategoryIcons.count

    RecipeCategoryImageView {
        id: view
        selectedImage: root.image
        selectedColorHex: root.colorHex
        isSmart: root.isSmart
        width: root.width
    }

    Rectangle {
        id: tile
        objectName: "categoryIconTile"
        anchors.fill: parent
        radius: Math.min(view.cornerRadius, height / 2)
        color: view.tileColor

        Image {
            objectName: "categoryIconImage"
            visible: !view.showsEmoji
            anchors.fill: parent
            anchors.margins: view.contentPadding
            fillMode: Image.PreserveAspectFit
            sourceSize: Qt.size(Math.max(1, Math.ceil(width * 2)), Math.max(1, Math.ceil(height * 2)))
            source: root.availableIcons > 0 ? view.imageSource : ""
        }
        // Made only for an emoji: the emoji font is large to load, and most icons
        // are pictures.
        Loader {
            anchors.centerIn: parent
            active: view.showsEmoji
            sourceComponent: Text {
                objectName: "categoryIconEmoji"
                text: view.emoji
                font.family: "Noto Color Emoji"
                font.pixelSize: Math.max(1, view.emojiPointSize)
            }
        }
    }

    // Made only for a smart category.
    Loader {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: view.badgeSide
        height: view.badgeSide
        active: root.isSmart
        sourceComponent: Item {
            objectName: "categoryIconBadge"

            // The outline under the badge; half of it shows as a ring around it.
            Rectangle {
                anchors.centerIn: parent
                width: parent.width + view.ringWidth
                height: width
                radius: view.badgeCornerRadius + view.ringWidth / 2
                color: Theme.secondarySystemGroupedBackground
            }
            Rectangle {
                anchors.fill: parent
                radius: view.badgeCornerRadius
                color: view.categoryColor
                SystemImage {
                    anchors.centerIn: parent
                    systemName: "gearshape.fill"
                    color: "white"
                    size: Math.max(1, parent.width - 2 * view.badgePadding)
                }
            }
        }
    }
}
