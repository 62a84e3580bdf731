import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// The rule editor of a smart category. `predicate` is the opaque rule set it
// starts from (or undefined for a new one); Done emits `accepted(predicate)`,
// then `finished()`; Cancel emits only `finished()`.
Page {
    id: root
    objectName: "predicateEditorSheet"

    property var predicate: undefined
    signal accepted(var predicate)
    signal finished()

    background: Rectangle { color: Theme.systemGroupedBackground }
    header: ToolBar {
        background: Rectangle { color: Theme.systemGroupedBackground }
        RowLayout {
            anchors.fill: parent
            ModalButton {
                objectName: "predicateEditorCancel"
                Accessible.name: text
                text: Texts.localized("Misc.Cancel")
                systemImage: "xmark"
                onClicked: { root.finished(); root.FormSheetPresentationMode.dismiss() }
            }
            Item { Layout.fillWidth: true }
        }
    }
}
