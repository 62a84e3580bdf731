import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// What goes into a shared recipe, and the share page's text size. It edits the
// preview's options in place: every change shows in the preview at once.
Column {
    id: root
    objectName: "shareOptionsView"
    property ShareOptionsEditor options
    // Markdown and plain text have no pictures and no text size.
    property bool isTextFormat: false
    signal done()

    spacing: 16
    width: 320

    Item {
        width: root.width
        height: Theme.touchTarget
        Text {
            anchors.centerIn: parent
            text: Texts.localized("RecipeShare.Preview.Options")
            font: Theme.headline
            color: Theme.label
        }
        ModalButton {
            objectName: "shareOptionsDone"
            anchors.left: parent.left
            text: Texts.localized("Misc.Done")
            systemImage: "xmark"
            Accessible.name: text
            onClicked: root.done()
        }
    }

    Row {
        objectName: "font-scale-stepper"
        width: root.width
        height: Theme.touchTarget
        enabled: !root.isTextFormat
        opacity: enabled ? 1 : 0.4
        spacing: Theme.spacing
        SystemImage {
            anchors.verticalCenter: parent.verticalCenter
            systemName: "textformat.size"
            color: Theme.accent
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - 22 - 2 * 44 - 3 * Theme.spacing - 4
            text: Texts.localized("RecipeShare.Preview.FontSize")
            font: Theme.body
            color: Theme.label
            elide: Text.ElideRight
        }
        // A stepper without a shown value: minus and plus.
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 2 * 44 + 1
            height: 32
            radius: 8
            color: Theme.systemGray5
            Row {
                anchors.fill: parent
                AbstractButton {
                    objectName: "font-scale-decrement"
                    Accessible.name: Texts.localized("RecipeShare.Preview.FontSize") + " −"
                    width: 44; height: parent.height
                    onClicked: root.options.decreaseFontScale()
                    contentItem: Text {
                        text: "−"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font: Theme.title3
                        color: Theme.label
                    }
                    background: null
                }
                Rectangle { width: 1; height: parent.height - 12; anchors.verticalCenter: parent.verticalCenter; color: Theme.separator }
                AbstractButton {
                    objectName: "font-scale-increment"
                    Accessible.name: Texts.localized("RecipeShare.Preview.FontSize") + " +"
                    width: 44; height: parent.height
                    onClicked: root.options.increaseFontScale()
                    contentItem: Text {
                        text: "+"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font: Theme.title3
                        color: Theme.label
                    }
                    background: null
                }
            }
        }
    }

    Rectangle { width: root.width; height: 1; color: Theme.separator }

    component OptionToggle: Switch {
        id: toggle
        property string key
        width: root.width
        objectName: "shareOption-" + key
        Accessible.name: text
        onToggled: root.options[key] = checked
        contentItem: Text {
            text: toggle.text
            font: Theme.body
            color: Theme.label
            verticalAlignment: Text.AlignVCenter
            rightPadding: toggle.indicator.width + toggle.spacing
            elide: Text.ElideRight
        }
        indicator: Rectangle {
            x: toggle.width - width
            anchors.verticalCenter: parent.verticalCenter
            width: 50; height: 30; radius: 15
            color: toggle.checked ? Theme.systemGreen : Theme.systemGray4
            Rectangle {
                x: toggle.checked ? parent.width - width - 2 : 2
                anchors.verticalCenter: parent.verticalCenter
                width: 26; height: 26; radius: 13
                color: "white"
                border.color: Theme.systemGray4
            }
        }
    }

    OptionToggle {
        key: "includeTitle"
        text: Texts.localized("RecipeShare.Preview.IncludeTitle")
        checked: root.options.includeTitle
    }
    OptionToggle {
        key: "includeHero"
        visible: !root.isTextFormat
        text: Texts.localized("RecipeShare.Preview.IncludeHero")
        checked: root.options.includeHero
    }
    OptionToggle {
        key: "includeSummary"
        text: Texts.localized("RecipeShare.Preview.IncludeSummary")
        checked: root.options.includeSummary
    }
    OptionToggle {
        key: "includeIngredients"
        text: Texts.localized("RecipeShare.Preview.IncludeIngredients")
        checked: root.options.includeIngredients
    }
    OptionToggle {
        key: "includeInstructions"
        text: Texts.localized("RecipeShare.Preview.IncludeSteps")
        checked: root.options.includeInstructions
    }
    OptionToggle {
        key: "includeInstructionImages"
        visible: !root.isTextFormat
        text: Texts.localized("RecipeShare.Preview.IncludeStepPhotos")
        checked: root.options.includeInstructionImages
    }
    OptionToggle {
        key: "includeAppPromo"
        text: Texts.localized("RecipeShare.Preview.IncludePromo")
        checked: root.options.includeAppPromo
    }
}
