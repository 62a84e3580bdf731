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
// Nothing closes the card but the owner or `FormSheetPresentationMode.dismiss()`.
Item {
    id: root

    property alias isPresented: sheetPresentation.isPresented
    property alias item: sheetPresentation.item
    property alias usesItem: sheetPresentation.usesItem
    property alias horizontalSizeClass: sheetPresentation.horizontalSizeClass
    property Component sheet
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
        // It shows but takes no input while the card is up.
        enabled: !root.cardShown
    }

    component SheetContent: Loader {
        sourceComponent: root.sheet
        onLoaded: if (root.usesItem && item && item.hasOwnProperty("presentedItem")) item.presentedItem = Qt.binding(() => root.item)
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
            Component.onCompleted: backgroundOpacity = 0.08
            Behavior on backgroundOpacity { NumberAnimation { duration: 250 } }

            Rectangle {
                objectName: "formSheetBackdrop"
                anchors.fill: parent
                color: "black"
                opacity: stack.backgroundOpacity
                // Takes every tap so the view below gets none, and closes nothing.
                MouseArea {
                    anchors.fill: parent
                    enabled: root.cardShown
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
                    SheetContent { anchors.fill: parent }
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
        modal: true
        readonly property bool wanted: sheetPresentation.style === FormSheetPresentation.PlatformSheet && sheetPresentation.shown
        onWantedChanged: wanted ? open() : close()
        Component.onCompleted: if (wanted) open()
        // A switch to regular width swaps the sheet for the card; only a real
        // close of the platform sheet counts as a dismissal.
        onClosed: if (sheetPresentation.style === FormSheetPresentation.PlatformSheet) sheetPresentation.platformSheetClosed()
        background: Rectangle { color: Theme.systemBackground; radius: 10 }
        contentItem: SheetContent { active: platformSheet.visible }
    }
}
