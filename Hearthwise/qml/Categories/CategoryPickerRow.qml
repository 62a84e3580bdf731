import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// A form row that shows the chosen categories' names and pushes the category
// checklist onto `stackView` (the enclosing StackView). It passes everything
// through to the checklist and re-emits its signals:
//
//     CategoryPickerRow {
//         stackView: page.StackView.view
//         label: Texts.localized("Recipe.Categories")
//         options: vm.allCategories; selected: vm.categories
//         onSelectedEdited: (list) => vm.categories = list
//         hasAddOption: true; onCategoryAdded: (c) => vm.addCategory(c)
//     }
AbstractButton {
    id: root
    objectName: "categoryPickerRow"
    Accessible.name: label

    property StackView stackView
    property string label
    property var options: []
    property var selected: []
    property var compoundTypes: []
    property int compound: 1
    property bool hasAddOption: false

    signal optionsEdited(var options)
    signal selectedEdited(var selected)
    signal compoundEdited(int compound)
    signal categoryAdded(var category)

    RecipeCategoryPicker { id: summary; selected: root.selected }

    implicitWidth: 320
    implicitHeight: Math.max(Theme.touchTarget, content.implicitHeight + topPadding + bottomPadding)
    leftPadding: Theme.padding
    rightPadding: Theme.padding
    topPadding: 11
    bottomPadding: 11
    background: Rectangle { color: root.down ? Theme.systemGray5 : "transparent" }

    contentItem: RowLayout {
        id: content
        spacing: 12
        Text {
            text: root.label
            font: Theme.body
            color: Theme.label
        }
        Text {
            objectName: "categoryPickerSummary"
            Layout.fillWidth: true
            text: summary.summary
            font: Theme.body
            color: Theme.systemGray
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignRight
        }
    }

    // The checklist is pushed by its file, not by its type name: the edit sheet it
    // contains shows the rule editor, which holds this row again.
    onClicked: {
        if (!stackView)
            return
        const page = stackView.push(Qt.resolvedUrl("CategoryChecklist.qml"))
        if (!page)
            return
        page.objectName = "categoryPickerChecklist"
        page.options = Qt.binding(() => root.options)
        page.selected = Qt.binding(() => root.selected)
        page.compoundTypes = Qt.binding(() => root.compoundTypes)
        page.compound = Qt.binding(() => root.compound)
        page.hasAddOption = Qt.binding(() => root.hasAddOption)
        page.optionsEdited.connect((list) => root.optionsEdited(list))
        page.selectedEdited.connect((list) => root.selectedEdited(list))
        page.compoundEdited.connect((raw) => root.compoundEdited(raw))
        page.categoryAdded.connect((category) => root.categoryAdded(category))
    }
}
