import QtQuick
import QtQuick.Controls
import HearthwiseUI

// Shows a form over the view it wraps: in regular width (or with no size class)
// a 540 x 620 card above a faint backdrop, in compact width the platform's own
// sheet. The owner holds the state, a flag or an item:
//
//     FormSheet {
//         isPresented: screen.showsEditor
//         onIsPresentedEdited: (value) => screen.showsEditor = value
//         onDismiss: screen.editorClosed()
//         sheet: Component { CategoryEditor { onDone: FormSheetPresentationMode.dismiss() } }
//         HomeContent { ... }          // the presenting view
//     }
//
// The item form sets `usesItem: true` and binds `item`/`onItemEdited`; its
// content gets the item in a `presentedItem` property when it declares one.
// Nothing closes the card but the owner or `FormSheetPresentationMode.dismiss()`,
// or a drag of its drag indicator when it shows one.
//
// `backgroundInteraction` keeps the presenting view usable while the sheet is up:
// no backdrop takes its taps, and a tap beside the sheet closes nothing.
Item {
    id: root

    property alias isPresented: sheetPresentation.isPresented
    property alias item: sheetPresentation.item
    property alias usesItem: sheetPresentation.usesItem
    property alias horizontalSizeClass: sheetPresentation.horizontalSizeClass
    property Component sheet
    property bool backgroundInteraction: false
    property bool showsDragIndicator: false
    default property alias content: presenting.data

    signal isPresentedEdited(bool value)
    signal itemEdited(var item)
    signal dismiss()

    FormSheetPresentation {
        id: sheetPresentation
        onIsPresentedEdited: (value) => root.isPresentedEdited(value)
        onItemEdited: (item) => root.itemEdited(item)
        onDismiss: root.dismiss()
    }

    readonly property bool cardShown: sheetPresentation.style === FormSheetPresentation.Card && sheetPresentation.shown

    Item {
        id: presenting
        objectName: "formSheetPresenting"
        anchors.fill: parent
        // It shows but takes no input while the card is up, unless the sheet lets it.
        enabled: !root.cardShown || root.backgroundInteraction
    }

    component SheetContent: Loader {
        sourceComponent: root.sheet
        onLoaded: if (root.usesItem && item && item.hasOwnProperty("presentedItem")) item.presentedItem = Qt.binding(() => root.item)
    }

    // The content drawn inside the rounded outline of its card or sheet: a content
    // with a background of its own would paint square corners over the rounded ones.
    // It still takes its input where it is; only its picture is drawn rounded.
    component RoundedSheetContent: Item {
        id: rounded
        property alias active: content.active
        property int corners: 15
        SheetContent { id: content; anchors.fill: parent }
        // Where the renderer cannot draw it rounded, the content shows as it is.
        ShaderEffectSource {
            id: picture
            anchors.fill: parent
            sourceItem: roundedPicture.drawsRounded ? content : null
            hideSource: roundedPicture.drawsRounded
            visible: false
        }
        RoundedClip {
            id: roundedPicture
            objectName: "formSheetRoundedContent"
            anchors.fill: parent
            source: picture
            radius: 10
            corners: rounded.corners
        }
    }

    // The grabber at the top edge of the card or sheet, over its content.
    component DragIndicator: Rectangle {
        objectName: "formSheetDragIndicator"
        visible: root.showsDragIndicator
        z: 1
        anchors.horizontalCenter: parent.horizontalCenter
        y: 5
        width: 36; height: 5; radius: 2.5
        color: Theme.systemGray3
    }

    // The card slides in from the bottom edge and out to it; the layer stays
    // until it has left.
    onCardShownChanged: {
        if (cardShown && cardLayer.leaving) {
            cardLayer.leaving = false
            cardLayer.item.enter()
        } else if (!cardShown && cardLayer.item) {
            cardLayer.leaving = true
            cardLayer.item.leave()
        }
    }

    Loader {
        id: cardLayer
        objectName: "formSheetCardLayer"
        property bool leaving: false
        anchors.fill: parent
        active: root.cardShown || leaving
        sourceComponent: Item {
            id: stack
            function enter() { slideOut.stop(); slideIn.start() }
            function leave() { slideIn.stop(); slideOut.start() }
            property real backgroundOpacity: 0
            Component.onCompleted: backgroundOpacity = root.backgroundInteraction ? 0 : 0.08
            Behavior on backgroundOpacity { NumberAnimation { duration: 250 } }

            Rectangle {
                objectName: "formSheetBackdrop"
                anchors.fill: parent
                color: "black"
                opacity: stack.backgroundOpacity
                // Takes every tap so the view below gets none, and closes nothing.
                MouseArea {
                    anchors.fill: parent
                    enabled: root.cardShown && !root.backgroundInteraction
                    acceptedButtons: Qt.AllButtons
                    onWheel: (wheel) => wheel.accepted = true
                }
            }

            FormSheetCard {
                id: card
                objectName: "formSheetCard"
                // The card's own property would shadow a plain `presentation` id.
                presentation: sheetPresentation
                width: 540
                height: 620
                anchors.centerIn: parent
                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    color: Theme.systemBackground
                    clip: true
                    // The card's own area takes what its content leaves, so nothing
                    // reaches the view behind through it.
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.AllButtons
                        onWheel: (wheel) => wheel.accepted = true
                    }
                    RoundedSheetContent { anchors.fill: parent }
                }
                DragIndicator {}
                // Dragged down by its indicator the card follows; let go past a third
                // of its height it closes, else it settles back.
                Item {
                    objectName: "formSheetDragArea"
                    enabled: root.showsDragIndicator && root.cardShown
                    z: 1
                    width: parent.width
                    height: 24
                    DragHandler {
                        id: cardDrag
                        target: null
                        yAxis.minimum: 0
                        xAxis.enabled: false
                        onTranslationChanged: if (active) card.anchors.verticalCenterOffset = Math.max(0, translation.y)
                        onActiveChanged: {
                            if (active) {
                                slideIn.stop()
                                settle.stop()
                            } else if (card.anchors.verticalCenterOffset > card.height / 3) {
                                sheetPresentation.writeCard(false)
                            } else {
                                settle.start()
                            }
                        }
                    }
                }
                NumberAnimation {
                    id: settle
                    target: card
                    property: "anchors.verticalCenterOffset"
                    to: 0
                    duration: 200
                    easing.type: Easing.OutCubic
                }
                // The shadow, drawn without effects so it shows on every renderer.
                // Many thin rings, so the steps between them do not show.
                Repeater {
                    model: 24
                    Rectangle {
                        required property int index
                        z: -1
                        anchors.fill: parent
                        anchors.margins: -(index + 1) * 4
                        radius: 10 + (index + 1) * 4
                        color: "black"
                        opacity: 0.33 / 48 * (1 - index / 24)
                    }
                }
                Component.onCompleted: slideIn.start()
                NumberAnimation on anchors.verticalCenterOffset {
                    id: slideIn
                    running: false
                    from: stack.height
                    to: 0
                    duration: 300
                    easing.type: Easing.OutBack
                    easing.overshoot: 0.6
                }
                NumberAnimation {
                    id: slideOut
                    target: card
                    property: "anchors.verticalCenterOffset"
                    to: stack.height
                    duration: 250
                    easing.type: Easing.InCubic
                    onFinished: cardLayer.leaving = false
                }
            }
        }
    }

    Drawer {
        id: platformSheet
        objectName: "formSheetPlatformSheet"
        edge: Qt.BottomEdge
        width: parent.width
        height: parent.height * 0.94
        modal: !root.backgroundInteraction
        closePolicy: root.backgroundInteraction ? Popup.CloseOnEscape : Popup.CloseOnEscape | Popup.CloseOnPressOutside
        readonly property bool wanted: sheetPresentation.style === FormSheetPresentation.PlatformSheet && sheetPresentation.shown
        onWantedChanged: wanted ? open() : close()
        Component.onCompleted: if (wanted) open()
        // A switch to regular width swaps the sheet for the card; only a real
        // close of the platform sheet counts as a dismissal.
        onClosed: if (sheetPresentation.style === FormSheetPresentation.PlatformSheet) sheetPresentation.platformSheetClosed()
        background: Rectangle { color: Theme.systemBackground; radius: 10 }
        contentItem: Item {
            // A sheet from the bottom edge: only its top corners are round.
            RoundedSheetContent { anchors.fill: parent; active: platformSheet.visible; corners: 3 }
            DragIndicator {}
        }
    }
}
