import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// The sheet that creates a category (category: undefined) or edits one. Show it
// as the content of a FormSheet; it never touches the store:
//
//     FormSheet {
//         isPresented: screen.showsCategoryEditor
//         onIsPresentedEdited: (value) => screen.showsCategoryEditor = value
//         sheet: Component {
//             CategoryEditSheet {
//                 category: screen.editedCategory            // or undefined
//                 currentCategoryList: screen.categories     // for the duplicate test
//                 onAccepted: (category) => screen.store(category)
//                 onCancelled: screen.showsCategoryEditor = false
//             }
//         }
//     }
//
// Done emits `accepted(category)` with the finished opaque category, Cancel
// `cancelled()`; then the sheet closes its card. In the platform sheet (compact
// width) the owner closes it on either signal.
Page {
    id: root
    objectName: "categoryEditSheet"

    property var category: undefined
    property var currentCategoryList: []
    // Whether the smart row opens the rule editor (the share extension has none).
    property bool offersRuleEditor: true

    signal accepted(var category)
    signal cancelled()
    // Either result in one: the category after Done, null after Cancel.
    signal finished(var category)

    readonly property RecipeCategoryEditView editor: editView

    RecipeCategoryEditView {
        id: editView
        category: root.category
        currentCategoryList: root.currentCategoryList
        onAccepted: (category) => { root.accepted(category); root.finished(category) }
        onCancelled: { root.cancelled(); root.finished(null) }
        onDismissRequested: root.FormSheetPresentationMode.dismiss()
    }
    Component.onCompleted: editView.setUp()

    implicitWidth: 400
    implicitHeight: 620
    background: Rectangle { color: Theme.systemGroupedBackground }

    header: ToolBar {
        background: Rectangle { color: Theme.systemGroupedBackground }
        RowLayout {
            anchors.fill: parent
            ModalButton {
                objectName: "categoryEditCancel"
                Accessible.name: text
                text: Texts.localized("Misc.Cancel")
                systemImage: "xmark"
                onClicked: editView.cancel()
            }
            Item { Layout.fillWidth: true }
            ModalButton {
                objectName: "categoryEditDone"
                Accessible.name: text
                text: Texts.localized("Misc.Done")
                systemImage: "checkmark"
                enabled: !editView.isDoneDisabled
                onClicked: editView.done()
            }
        }
    }

    component Section: Rectangle {
        width: grid.width - 2 * Theme.padding
        x: Theme.padding
        radius: 10
        color: Theme.secondarySystemGroupedBackground
    }

    component RingedCell: AbstractButton {
        property bool ringed: false
        width: 50
        height: 50
        Rectangle {
            anchors.centerIn: parent
            visible: parent.ringed
            width: 50
            height: 50
            radius: 25
            color: "transparent"
            border.width: 3
            border.color: Theme.systemGray4
        }
    }

    // The rule editor over the whole sheet, its bar included: on a tablet its card lies
    // exactly on this one (both are the card's size) with nothing of this sheet showing
    // or taking taps around it; on a phone it is a phone's own sheet, as the tablet's
    // card is wider than a phone and would cut off the rule editor's Cancel and Done.
    FormSheet {
        id: rulesSheet
        objectName: "categoryRulesSheet"
        parent: root
        anchors.fill: parent
        z: 2
        horizontalSizeClass: AppScene.rootNavigation && AppScene.rootNavigation.idiom === "pad"
                             ? FormSheetPresentation.Regular : FormSheetPresentation.Compact
        isPresented: editView.showPredicateEditor && root.offersRuleEditor
        onIsPresentedEdited: (value) => editView.showPredicateEditor = value
        onDismiss: editView.showPredicateEditor = false
        sheet: Component {
            PredicateEditorSheet {
                predicate: editView.predicate
                onAccepted: (predicate) => editView.predicate = predicate
                onFinished: editView.showPredicateEditor = false
            }
        }
    }

    // One lazy grid holds the icon cells; the header, the smart row and the
    // colours sit in its header, so only the cells on screen are built.
    GridView {
        id: grid
        objectName: "categoryEditGrid"
        anchors.fill: parent
        // Under the rule editor's card it takes no keys either.
        enabled: !rulesSheet.cardShown
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        readonly property real inset: Theme.padding + 8
        readonly property int columns: Math.max(1, Math.floor((width - 2 * inset) / 60))
        cellWidth: (width - 2 * inset) / columns
        cellHeight: 60
        leftMargin: inset
        rightMargin: inset
        bottomMargin: Theme.padding
        onMovementStarted: editView.isNameFieldFocused = false
        model: 1 + CategoryIcons.count

        // The view places its header at the cells' left edge; the column
        // inside reaches back over the inset to the sheet's edges.
        header: Item {
          width: grid.width - 2 * grid.inset
          height: headerSections.height
          Column {
            id: headerSections
            width: grid.width
            x: -grid.inset
            spacing: 20
            topPadding: Theme.padding
            bottomPadding: Theme.padding

            Section {
                height: headerColumn.implicitHeight + 8 + Theme.padding
                ColumnLayout {
                    id: headerColumn
                    y: 8
                    width: parent.width - 2 * Theme.padding
                    x: Theme.padding
                    spacing: 0
                    CategoryIcon {
                        objectName: "categoryEditIcon"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.margins: Theme.padding
                        Layout.preferredWidth: 96
                        Layout.preferredHeight: 96
                        image: editView.selectedImage
                        colorHex: editView.selectedColorHex
                        isSmart: editView.isSmart
                    }
                    TextField {
                        id: nameField
                        objectName: "categoryNameField"
                        Accessible.name: placeholderText
                        Layout.fillWidth: true
                        placeholderText: Texts.localized("AddRecipeCategory.NamePlaceholder")
                        horizontalAlignment: TextInput.AlignHCenter
                        font.pixelSize: Theme.title2.pixelSize
                        font.bold: true
                        color: Theme.hex(editView.selectedColorHex, 1)
                        padding: Theme.padding
                        text: editView.name
                        onTextEdited: editView.name = text
                        onActiveFocusChanged: editView.isNameFieldFocused = activeFocus
                        Connections {
                            target: editView
                            function onIsNameFieldFocusedChanged() {
                                if (editView.isNameFieldFocused)
                                    nameField.forceActiveFocus()
                                else
                                    nameField.focus = false
                            }
                        }
                        Component.onCompleted: if (editView.isNameFieldFocused) forceActiveFocus()
                        background: Rectangle { radius: 10; color: Theme.tertiarySystemGroupedBackground }
                    }
                    RowLayout {
                        objectName: "categoryNameError"
                        Layout.topMargin: 4 - 4
                        Layout.bottomMargin: 4
                        Layout.fillWidth: true
                        opacity: editView.hasError ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.InQuad } }
                        SystemImage { systemName: "exclamationmark.triangle.fill"; color: Theme.systemOrange; size: 16 }
                        Text {
                            objectName: "categoryNameErrorText"
                            Layout.fillWidth: true
                            text: editView.hasError ? editView.error : "none"
                            font: Theme.subheadline
                            color: Theme.systemGray
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }

            Section {
                visible: editView.showsSmartRow
                height: visible ? smartRow.implicitHeight : 0
                AbstractButton {
                    id: smartRow
                    objectName: "categoryEditSmartRow"
                    Accessible.name: editView.smartRowTitle
                    width: parent.width
                    padding: Theme.padding
                    onClicked: editView.openRules()
                    contentItem: RowLayout {
                        spacing: 12
                        Rectangle {
                            Layout.preferredWidth: 30
                            Layout.preferredHeight: 30
                            radius: 8
                            color: Theme.accentLight
                            SystemImage { anchors.centerIn: parent; systemName: "gearshape"; color: "white"; size: 20 }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            Text {
                                Layout.fillWidth: true
                                text: editView.smartRowTitle
                                font: Theme.callout
                                color: Theme.label
                                wrapMode: Text.WordWrap
                            }
                            Text {
                                Layout.fillWidth: true
                                visible: text.length > 0
                                text: editView.smartRowMessage
                                font: Theme.footnote
                                color: Theme.systemGray
                                wrapMode: Text.WordWrap
                            }
                        }
                        SystemImage { systemName: "chevron.right"; color: Theme.systemGray3; size: 14 }
                    }
                }
            }

            Section {
                height: colourFlow.implicitHeight + 2 * Theme.padding
                Flow {
                    id: colourFlow
                    x: 8
                    y: Theme.padding
                    width: parent.width - 16
                    spacing: 10
                    Repeater {
                        model: editView.colors
                        RingedCell {
                            required property var modelData
                            objectName: "categoryColor_" + Number(modelData).toString(16).toUpperCase()
                            Accessible.name: objectName
                            ringed: Number(modelData) === editView.selectedColorHex
                            onClicked: editView.pickColor(modelData)
                            Rectangle {
                                anchors.centerIn: parent
                                width: 40
                                height: 40
                                radius: 20
                                color: Theme.hex(Number(modelData), 1)
                            }
                        }
                    }
                }
            }
            // The icon section's card starts here; its cells are the grid's.
            Item { width: 1; height: 0 }
          }
        }

        delegate: Item {
            id: cell
            required property int index
            width: grid.cellWidth
            height: grid.cellHeight
            RingedCell {
                anchors.centerIn: parent
                objectName: cell.index === 0 ? "categoryEmojiCell" : "categoryImage_" + cell.index
                Accessible.name: objectName
                ringed: cell.index === 0 ? editView.ringedImageNumber === 0
                                         : editView.ringedImageNumber === cell.index
                onClicked: cell.index === 0 ? editView.requestEmoji() : editView.pickImage(cell.index)
                Rectangle {
                    anchors.centerIn: parent
                    width: 40
                    height: 40
                    radius: 20
                    color: cell.index === 0 ? Qt.alpha(Theme.accent, 0.2) : Theme.tertiarySystemGroupedBackground
                    SystemImage {
                        visible: cell.index === 0
                        anchors.centerIn: parent
                        systemName: "face.dashed"
                        color: Theme.accent
                        size: 24
                    }
                    Image {
                        visible: cell.index > 0
                        anchors.fill: parent
                        anchors.margins: 8.75
                        fillMode: Image.PreserveAspectFit
                        sourceSize: Qt.size(48, 48)
                        source: cell.index > 0 ? CategoryIcons.image(cell.index, Theme.label) : ""
                    }
                }
                // Invisible and out of the way of taps; it only holds the focus
                // and opens the emoji grid. Only the emoji cell has one: each picker
                // builds a whole emoji grid, and one in every cell kept the sheet from
                // showing for seconds.
                Loader {
                    active: cell.index === 0
                    width: 50
                    height: 1
                    anchors.bottom: parent.bottom
                    sourceComponent: EmojiPicker {
                        objectName: "categoryEmojiPicker"
                        opacity: 0
                        showKeyboard: editView.isEmojiSelected
                        // Lowered after the picker has acted, not while it reads the flag.
                        onShowKeyboardEdited: (value) => Qt.callLater(() => editView.isEmojiSelected = value)
                        onPick: (emoji) => editView.pickEmoji(emoji)
                    }
                }
            }
        }

        // The card behind the icon cells.
        Rectangle {
            parent: grid.contentItem
            z: -1
            x: -grid.inset + Theme.padding
            y: grid.headerItem ? grid.headerItem.y + grid.headerItem.height - Theme.padding : 0
            width: grid.width - 2 * Theme.padding
            height: Math.ceil(grid.count / grid.columns) * grid.cellHeight + 2 * Theme.padding
            radius: 10
            color: Theme.secondarySystemGroupedBackground
        }
    }
}
