import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// The recipe as a user reads and cooks it: the picture, the header, the ingredient
// sections and the steps with their tappable time spans, in one column or, wider than
// 600 points, in two; the running timers above; the timers menu and the more menu in
// the bar. Every list pushes it with the recipe's id; the recipe is read from the store.
Item {
    id: page
    objectName: "recipeDetailPage"
    property string recipeId
    property string openPoint: "unknown"
    property NavigationModel navigationModel: AppScene.navigationModel
    readonly property RecipeViewModel viewModel: vm
    readonly property bool twoColumns: width > 600
    readonly property Item stepsList: content.item ? content.item.steps : null
    // The screen closed itself (after a delete) when nobody pushed it on a stack.
    signal closed()

    RecipeViewModel {
        id: vm
        recipeId: page.recipeId
        openPoint: page.openPoint
        onClose: page.dismiss()
        onNotificationsCheckNeeded: checklist.open()
        onRecipeLoaded: page.applyStepIndex()
    }
    Connections {
        target: page.navigationModel
        function onRecipeStepIndexChanged() { page.applyStepIndex() }
    }
    Component.onCompleted: vm.becomeCurrent()
    Component.onDestruction: vm.resignCurrent()

    function dismiss() {
        if (StackView.view && StackView.view.depth > 1)
            StackView.view.pop()
        page.closed()
    }
    function applyStepIndex() {
        // Only the screen on show takes the step: the same recipe may also lie open in
        // another tab, or under the top of a stack, and must not take a step meant for
        // the screen a link just opened.
        if (!vm.loaded || !page.stepsList || !page.visible)
            return
        const row = vm.takeStepIndex(page.navigationModel)
        if (row >= 0)
            page.showRow(row)
    }
    function showRow(row) {
        const list = page.stepsList
        list.shownRow = row
        // Once the list has laid out what it was just given.
        Qt.callLater(() => {
            list.forceLayout()
            list.positionViewAtIndex(list.shownRow, ListView.End)
        })
    }
    function openPopover(step, intervalIndex, box, from) {
        const timer = vm.timerAt(step, intervalIndex)
        const local = from.mapToItem(page, box)
        popover.anchor = Qt.rect(local.x, local.y, local.width, local.height)
        if (timer) {
            popover.kind = { kind: "show", timer: timer }
        } else {
            const spans = vm.instructions ? stepSpans(step) : []
            popover.kind = { kind: "add", step: step, intervalIndex: intervalIndex,
                             timeInterval: spans[intervalIndex] ? spans[intervalIndex].timeInterval : 0 }
        }
        popover.open()
    }
    function chooseTimerEntry(step, intervalIndex, timer) {
        timersMenu.close()
        if (timer) {
            page.showRow(vm.rowOfStep(step))
            popover.anchor = Qt.rect(page.width - 300, bar.height, 1, 1)
            popover.kind = { kind: "show", timer: timer }
            popover.open()
        } else {
            vm.addTimerAt(step, intervalIndex)
        }
    }
    function stepSpans(step) {
        const menu = vm.timersMenu
        for (let i = 0; i < menu.length; ++i)
            if (menu[i].step === step)
                return menu[i].spans
        return []
    }
    function shareAction(id) {
        shareFlow.perform(id)
    }

    Rectangle {
        anchors.fill: parent
        color: page.twoColumns ? Theme.systemGroupedBackground : Theme.systemBackground
    }

    // A button's content fills the whole button: the symbol sits in its middle at its
    // own size instead of growing to the 44-point tap area.
    component BarIcon: Item {
        property alias systemName: symbol.systemName
        property alias size: symbol.size
        SystemImage { id: symbol; anchors.centerIn: parent; color: Theme.accent; size: 24 }
    }

    // The navigation bar: back, the inline title, the timers menu and the more menu.
    Rectangle {
        id: bar
        width: page.width
        height: 52
        color: page.twoColumns ? Theme.systemGroupedBackground : Theme.systemBackground
        AbstractButton {
            id: back
            objectName: "backButton"
            Accessible.name: Texts.localized("Misc.Close")
            visible: page.StackView.view !== null && page.StackView.index > 0
            x: Theme.spacing / 2
            width: visible ? 44 : 0; height: 44
            anchors.verticalCenter: parent.verticalCenter
            onClicked: page.StackView.view.pop()
            contentItem: BarIcon { systemName: "chevron.left"; size: 22 }
            background: Item {}
        }
        Text {
            objectName: "navigationTitle"
            anchors.left: back.right
            anchors.right: tools.left
            anchors.margins: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: vm.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.headline
            color: Theme.label
        }
        Row {
            id: tools
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing / 2
            anchors.verticalCenter: parent.verticalCenter
            AbstractButton {
                id: timersButton
                objectName: "timersMenuButton"
                Accessible.name: Texts.localized("Recipe.Cooking")
                visible: vm.timersMenu.length > 0
                width: visible ? 44 : 0; height: 44
                onClicked: timersMenu.open()
                contentItem: BarIcon { systemName: "timer" }
                background: Item {}
                Popup {
                    id: timersMenu
                    objectName: "timersMenu"
                    y: timersButton.height
                    x: timersButton.width - width
                    width: 260
                    padding: Theme.spacing
                    background: Rectangle { color: Theme.secondarySystemGroupedBackground; radius: 12; border.color: Theme.separator }
                    contentItem: Column {
                        spacing: 2
                        Repeater {
                            model: timersMenu.visible ? vm.timersMenu : []
                            Column {
                                id: entry
                                required property var modelData
                                width: parent.width
                                Text {
                                    text: entry.modelData.title
                                    font: Theme.footnote
                                    color: Theme.secondaryLabel
                                }
                                Repeater {
                                    model: entry.modelData.spans
                                    ItemDelegate {
                                        id: span
                                        required property var modelData
                                        readonly property CookingTimer timer: modelData.timer
                                        objectName: "timersMenu-" + entry.modelData.step + "-" + modelData.intervalIndex
                                        width: entry.width
                                        height: 40
                                        TimerRow { id: spanState; timer: span.timer; active: false }
                                        TimeText {
                                            id: spanCountdown
                                            style: TimeText.Timer
                                            date: span.timer ? span.timer.endDate : new Date()
                                            active: timersMenu.visible && spanState.state === "scheduled"
                                        }
                                        contentItem: Row {
                                            spacing: Theme.spacing / 2
                                            SystemImage {
                                                visible: !span.timer
                                                systemName: "timer"; color: Theme.accent; size: 18
                                                anchors.verticalCenter: parent.verticalCenter
                                            }
                                            Text {
                                                anchors.verticalCenter: parent.verticalCenter
                                                text: !span.timer ? span.modelData.duration
                                                    : spanState.state === "scheduled" ? spanCountdown.text
                                                    : spanState.remainingText
                                                font: Theme.body
                                                color: Theme.label
                                            }
                                        }
                                        // Closing the menu takes its entries away: act first.
                                        onClicked: page.chooseTimerEntry(entry.modelData.step,
                                                                         span.modelData.intervalIndex, span.timer)
                                    }
                                }
                                Rectangle { width: parent.width; height: 1; color: Theme.separator }
                            }
                        }
                    }
                }
            }
            AbstractButton {
                id: moreButton
                objectName: "moreMenuButton"
                Accessible.name: Texts.localized("Misc.Edit")
                width: 44; height: 44
                onClicked: moreMenu.open()
                contentItem: BarIcon { systemName: "ellipsis.circle" }
                background: Item {}
                Menu {
                    id: moreMenu
                    objectName: "moreMenu"
                    y: moreButton.height
                    MenuItem {
                        objectName: "moreMenuEdit"
                        text: Texts.localized("Misc.Edit")
                        enabled: editor.available
                        onTriggered: editor.open()
                    }
                    MenuItem {
                        objectName: "moreMenuDelete"
                        text: Texts.localized("Misc.Delete")
                        onTriggered: deleteAlert.open()
                    }
                }
            }
        }
    }

    TimersBar {
        id: timersBar
        anchors.top: bar.bottom
        width: page.width
    }

    Loader {
        id: content
        objectName: "recipeContent"
        anchors.top: timersBar.bottom
        anchors.bottom: page.bottom
        width: page.width
        // Nothing until the recipe is read; a recipe the store does not know shows nothing.
        active: vm.loaded
        sourceComponent: page.twoColumns ? twoColumnLayout : oneColumnLayout
        onLoaded: page.applyStepIndex()
    }

    Component {
        id: pictureRow
        Item {
            id: picture
            property real rowWidth
            visible: vm.hasImage && vm.thumbnailImageURL.toString().length > 0
            width: rowWidth
            height: visible ? rowWidth * 0.56 : 0
            Image {
                objectName: "recipePicture"
                anchors.fill: parent
                source: picture.visible ? vm.thumbnailImageURL : ""
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                cache: false
                clip: true
            }
            TapHandler {
                onTapped: {
                    if (vm.thumbnailImageURL.toString().length > 0) {
                        pictureViewer.source = vm.thumbnailImageURL
                        pictureViewer.open()
                    }
                }
            }
        }
    }
    Component {
        id: headerAndIngredients
        Column {
            id: block
            property real blockWidth
            spacing: Theme.spacing
            Loader {
                sourceComponent: pictureRow
                onLoaded: item.rowWidth = Qt.binding(() => block.blockWidth)
            }
            Column {
                x: Theme.padding
                width: block.blockWidth - 2 * Theme.padding
                spacing: Theme.spacing
                DetailDescriptionView {
                    width: parent.width
                    viewModel: vm
                    shareMenu: shareMenuModel
                    onShareAction: (id) => page.shareAction(id)
                }
                IngredientsView {
                    objectName: "ingredients"
                    width: parent.width
                    model: vm.ingredients
                    compact: !page.twoColumns && page.width < 500
                }
            }
        }
    }
    Component {
        id: oneColumnLayout
        Item {
            property alias steps: list
            ListView {
                id: list
                objectName: "stepsList"
                anchors.fill: parent
                clip: true
                model: vm.instructions
                // The header grows as its parts arrive: the list stays at its top (or at the
                // step it was sent to) until the user scrolls it.
                property int shownRow: -1
                property bool userScrolled: false
                onMovementStarted: userScrolled = true
                onOriginYChanged: keepPlace()
                onContentHeightChanged: keepPlace()
                function keepPlace() {
                    if (userScrolled)
                        return
                    if (shownRow >= 0)
                        positionViewAtIndex(shownRow, ListView.End)
                    else if (!atYBeginning)
                        positionViewAtBeginning()
                }
                header: Column {
                    width: list.width
                    spacing: Theme.spacing
                    Loader {
                        sourceComponent: headerAndIngredients
                        onLoaded: item.blockWidth = Qt.binding(() => list.width)
                    }
                    Text {
                        x: Theme.padding
                        text: Texts.localized("Recipe.Cooking")
                        font: Theme.headline
                        color: Theme.label
                    }
                }
                delegate: InstructionRow {
                    x: Theme.padding
                    width: list.width - 2 * Theme.padding
                    onSpanTapped: (step, index, box) => page.openPopover(step, index, box, this)
                }
            }
        }
    }
    Component {
        id: twoColumnLayout
        Item {
            property alias steps: list
            Flickable {
                id: left
                objectName: "leftColumn"
                width: parent.width / 2
                height: parent.height
                contentHeight: leftBlock.item ? leftBlock.item.implicitHeight : 0
                clip: true
                Loader {
                    id: leftBlock
                    sourceComponent: headerAndIngredients
                    onLoaded: item.blockWidth = Qt.binding(() => left.width)
                }
            }
            ListView {
                id: list
                objectName: "stepsList"
                // Photos arriving above the step it was sent to must not push it away.
                property int shownRow: -1
                property bool userScrolled: false
                onMovementStarted: userScrolled = true
                onContentHeightChanged: {
                    if (!userScrolled && shownRow >= 0)
                        positionViewAtIndex(shownRow, ListView.End)
                }
                x: parent.width / 2
                width: parent.width / 2
                height: parent.height
                clip: true
                model: vm.instructions
                delegate: InstructionRow {
                    x: Theme.padding
                    width: list.width - 2 * Theme.padding
                    onSpanTapped: (step, index, box) => page.openPopover(step, index, box, this)
                }
            }
        }
    }

    RecipeShareFlow {
        id: shareFlow
        objectName: "shareFlow"
        viewModel: vm
        onIsShareSheetPresentedChanged: {
            if (isShareSheetPresented)
                activitySheet.open()
            else
                activitySheet.close()
        }
    }
    ShareMenuModel {
        id: shareMenuModel
        hasUrl: vm.url.toString().length > 0
        canShareOriginalLink: vm.url.toString().length > 0
        shareSheetAvailable: true
        shareLinksEnabled: shareFlow.shareLinksEnabled
        allowedFormats: shareFlow.allowedFormats
        isShared: vm.isShared
        canStopSharing: true
        isGeneratingShareLink: shareFlow.isGeneratingShareLink
        isGeneratingShareArtifact: shareFlow.isGeneratingShareArtifact
        isRevokingShare: shareFlow.isRevokingShare
    }
    ActivityView {
        id: activitySheet
        parent: page
        activityItems: shareFlow.shareItems
        textFileName: shareFlow.shareTextFileName
        onDismissed: shareFlow.shareSheetDismissed()
    }
    // The export preview, while the flow holds a format for it. The recipe behind stays
    // usable (its share menu picks another format for the preview).
    FormSheet {
        id: previewSheet
        objectName: "sharePreviewFormSheet"
        anchors.fill: parent
        z: 10
        backgroundInteraction: true
        showsDragIndicator: true
        horizontalSizeClass: AppScene.rootNavigation && AppScene.rootNavigation.idiom === "pad"
                             ? FormSheetPresentation.Regular : FormSheetPresentation.Compact
        isPresented: shareFlow.previewFormat.length > 0
        onIsPresentedEdited: (value) => { if (!value) shareFlow.closePreview() }
        sheet: Component {
            RecipeSharePreviewView {
                flow: shareFlow
                initialFormat: shareFlow.previewFormat
                onClosed: shareFlow.closePreview()
            }
        }
    }
    Dialog {
        id: shareErrorAlert
        objectName: "shareErrorAlert"
        parent: page
        anchors.centerIn: parent
        modal: true
        visible: shareFlow.shareError.length > 0
        width: Math.min(page.width - 40, 400)
        title: Texts.localized("Misc.UnknownError")
        contentItem: Label {
            objectName: "shareErrorText"
            text: shareFlow.shareError
            wrapMode: Text.Wrap
        }
        footer: DialogButtonBox {
            Button {
                objectName: "shareErrorOk"
                text: Texts.localized("Misc.Ok")
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
        onClosed: shareFlow.dismissError()
    }

    TimerPopover {
        id: popover
        parent: page
        onAddRequested: (step, intervalIndex) => vm.addTimerAt(step, intervalIndex)
        onRemoveRequested: (timer) => vm.removeTimer(timer)
    }

    PictureViewer { id: pictureViewer; parent: page }
    NotificationSettingsChecklist {
        id: checklist
        parent: page
        card: AppScene.rootNavigation && AppScene.rootNavigation.idiom === "pad"
    }

    // A dialog's title that wraps where the style's would cut it: a longer translation
    // or a long recipe name stays whole.
    component DialogTitle: Label {
        wrapMode: Text.Wrap
        font.bold: true
        padding: 12
        background: Rectangle {
            x: 1; y: 1
            width: parent.width - 2
            height: parent.height - 1
            color: palette.window
        }
    }

    // The app's own permission question, asked the first time a timer is added.
    Dialog {
        id: permission
        objectName: "notificationPermission"
        parent: page
        anchors.centerIn: parent
        modal: true
        visible: vm.permissionPending
        closePolicy: Popup.NoAutoClose
        title: Texts.localized("NotificationPermission.Title")
        header: DialogTitle { text: permission.title }
        Label {
            width: Math.min(page.width - 80, 360)
            text: Texts.localized("NotificationPermission.Message")
            wrapMode: Text.Wrap
        }
        footer: DialogButtonBox {
            Button {
                objectName: "permissionDeny"
                text: Texts.localized("NotificationPermission.DontAllow")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            Button {
                objectName: "permissionAllow"
                text: Texts.localized("NotificationPermission.Allow")
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
        onAccepted: vm.answerPermission(true)
        onRejected: vm.answerPermission(false)
    }

    Dialog {
        id: deleteAlert
        objectName: "deleteAlert"
        parent: page
        anchors.centerIn: parent
        modal: true
        title: RecipeTexts.deleteConfirmTitle(vm.title)
        header: DialogTitle { text: deleteAlert.title }
        Label {
            width: Math.min(page.width - 80, 360)
            text: Texts.localized("RecipeList.DeleteRecipeConfirm.Message")
            wrapMode: Text.Wrap
        }
        footer: DialogButtonBox {
            Button {
                objectName: "deleteAlertCancel"
                text: Texts.localized("Misc.Cancel")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            Button {
                objectName: "deleteAlertDelete"
                text: Texts.localized("Misc.Delete")
                DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
                onClicked: {
                    deleteAlert.close()
                    vm.delete_()
                }
            }
        }
    }

    // The recipe editor for this recipe, as a sheet over the page; the page follows the
    // stored recipe, so a saved edit shows here by itself.
    QtObject {
        id: editor
        readonly property bool available: page.recipeId.length > 0
        function open() { editorSheet.isPresented = true }
    }
    FormSheet {
        id: editorSheet
        objectName: "recipeEditorFormSheet"
        anchors.fill: parent
        z: 10
        horizontalSizeClass: AppScene.rootNavigation && AppScene.rootNavigation.idiom === "pad"
                             ? FormSheetPresentation.Regular : FormSheetPresentation.Compact
        onIsPresentedEdited: (value) => editorSheet.isPresented = value
        sheet: Component {
            RecipeEditorSheet {
                strategy: "edit"
                recipeId: page.recipeId
                addPoint: "recipeView"
                onClosed: editorSheet.isPresented = false
            }
        }
    }
}
