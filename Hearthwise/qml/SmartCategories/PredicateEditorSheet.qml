import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// The rule editor of a smart category, with a preview of what the rules select.
// `predicate` is the opaque rule set it starts from (undefined for a new one);
// Done emits `accepted(predicate)` and then `finished()`, Cancel only
// `finished()`. It never writes the store.
Page {
    id: root
    objectName: "predicateEditorSheet"

    property var predicate: undefined
    signal accepted(var predicate)
    signal finished()

    readonly property PredicateEditor model: editor
    property int segment: 0 // 0 editor, 1 preview
    property bool cookingTime1IsExpanded: false
    property bool cookingTime2IsExpanded: false

    PredicateEditor { id: editor }
    // Once per presentation: coming back from the pushed checklist keeps the choices.
    Component.onCompleted: if (root.predicate !== undefined && root.predicate !== null) editor.setupWith(root.predicate)
    onSegmentChanged: if (segment === 1) editor.refreshPreview()

    implicitWidth: 400
    implicitHeight: 620
    background: Rectangle { color: Theme.systemGroupedBackground }

    header: ColumnLayout {
        spacing: 0
        ToolBar {
            Layout.fillWidth: true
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
                ModalButton {
                    objectName: "predicateEditorDone"
                    Accessible.name: text
                    text: Texts.localized("Misc.Done")
                    systemImage: "checkmark"
                    enabled: editor.valid
                    onClicked: {
                        root.accepted(editor.makePredicateValue())
                        root.finished()
                        root.FormSheetPresentationMode.dismiss()
                    }
                }
            }
        }
        TabBar {
            id: segments
            objectName: "predicateSegments"
            Layout.fillWidth: true
            Layout.margins: 8
            currentIndex: root.segment
            onCurrentIndexChanged: root.segment = currentIndex
            // A segmented control: the chosen segment is a light pill on a grey track
            // (the plain tab buttons drew the other segment almost black).
            padding: 2
            background: Rectangle { radius: 8; color: Theme.systemGray5 }
            Segment {
                objectName: "predicateSegmentEditor"
                text: Texts.localized("AddRecipeCategory.PredicateEditor.Segment.Editor")
            }
            Segment {
                objectName: "predicateSegmentPreview"
                text: Texts.localized("AddRecipeCategory.PredicateEditor.Segment.Preview")
            }
        }
    }

    component Segment: TabButton {
        id: segment
        implicitHeight: 30
        background: Rectangle { radius: 7; color: segment.checked ? Theme.systemBackground : "transparent" }
        contentItem: Text {
            text: segment.text
            font: Theme.subheadline
            color: Theme.label
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    // The pill that opens a menu of choices.
    component ChoiceMenu: Button {
        id: menuButton
        property var choices: []
        property int selected: 0
        property string label
        property color textColor: Theme.label
        property color fill: Theme.systemGroupedBackground
        signal chosen(int rawValue)
        Accessible.name: label
        leftPadding: 8
        rightPadding: 8
        topPadding: 4
        bottomPadding: 4
        onClicked: menu.open()
        background: Rectangle { radius: 8; color: menuButton.fill }
        contentItem: RowLayout {
            spacing: 4
            // Its one-line width from metrics: a wrapped Text reports the wrapped width.
            TextMetrics { id: labelMetrics; font: Theme.callout; text: menuButton.label }
            Text {
                Layout.fillWidth: true
                Layout.preferredWidth: Math.ceil(labelMetrics.advanceWidth) + 1
                Layout.maximumWidth: Math.ceil(labelMetrics.advanceWidth) + 1
                text: menuButton.label
                font: Theme.callout
                color: menuButton.textColor
                maximumLineCount: 2
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
            }
            SystemImage { systemName: "chevron.up.chevron.down"; color: menuButton.textColor; size: 12 }
        }
        Menu {
            id: menu
            Repeater {
                model: menuButton.choices
                MenuItem {
                    required property var modelData
                    objectName: menuButton.objectName + "_" + modelData.rawValue
                    text: modelData.title
                    checkable: true
                    checked: modelData.rawValue === menuButton.selected
                    onTriggered: menuButton.chosen(modelData.rawValue)
                }
            }
        }
    }

    // One filter: the kind's tile and title, and the menu of its choices.
    component FilterRow: Item {
        id: filterRow
        property int kind: 1
        property int selected: 0
        signal chosen(int rawValue)
        readonly property var look: editor.filterKind(kind)
        width: parent ? parent.width : 300
        height: Math.max(Theme.touchTarget, rowLayout.implicitHeight + 16)
        RowLayout {
            id: rowLayout
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.padding
            width: parent.width - 2 * Theme.padding
            spacing: 12
            Rectangle {
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                radius: 6
                color: Theme.hex(filterRow.look.iconColor, 1)
                Image {
                    anchors.fill: parent
                    anchors.margins: 6
                    fillMode: Image.PreserveAspectFit
                    sourceSize: Qt.size(36, 36)
                    source: filterRow.look.icon.startsWith("category-icons/")
                            ? CategoryIcons.image(Number(filterRow.look.icon.split("/")[1]), "white")
                            : Theme.symbol(filterRow.look.icon, "white")
                }
            }
            // The title keeps its words; a long choice wraps in its menu button instead.
            Text {
                Layout.fillWidth: true
                Layout.minimumWidth: implicitWidth
                text: filterRow.look.title
                font: Theme.body
                color: Theme.label
            }
            ChoiceMenu {
                objectName: "predicateFilter_" + filterRow.kind
                Layout.fillWidth: true
                Layout.preferredWidth: implicitWidth
                Layout.maximumWidth: implicitWidth
                choices: editor.choices(filterRow.kind)
                selected: filterRow.selected
                label: choices.length > filterRow.selected ? choices[filterRow.selected].title : ""
                textColor: Theme.systemGray
                fill: Theme.secondarySystemGroupedBackground
                onChosen: (raw) => filterRow.chosen(raw)
            }
        }
    }

    component TimeRow: ColumnLayout {
        id: timeRow
        property string title
        property string valueText
        property real duration
        property bool expanded
        signal toggled()
        signal durationEdited(real seconds)
        width: parent ? parent.width : 300
        spacing: 0
        AbstractButton {
            objectName: timeRow.objectName + "Label"
            Accessible.name: timeRow.title
            Layout.fillWidth: true
            implicitHeight: Theme.touchTarget
            onClicked: timeRow.toggled()
            contentItem: RowLayout {
                Text { Layout.leftMargin: Theme.padding; text: timeRow.title; font: Theme.body; color: Theme.label }
                Item { Layout.fillWidth: true }
                Text { Layout.rightMargin: Theme.padding; text: timeRow.valueText; font: Theme.body; color: Theme.systemGray }
            }
        }
        TimeDurationPicker {
            objectName: timeRow.objectName + "Picker"
            visible: timeRow.expanded
            Layout.fillWidth: true
            // Small screens shift the wheels further to the leading side.
            Layout.leftMargin: Screen.height <= 667 ? -35 : -20
            duration: timeRow.duration
            onDurationEdited: (seconds) => timeRow.durationEdited(seconds)
        }
    }

    StackView {
        id: stack
        anchors.fill: parent
        clip: true
        initialItem: Item {
            StackLayout {
                anchors.fill: parent
                currentIndex: root.segment

                Flickable {
                    id: editorPage
                    objectName: "predicateEditorPage"
                    contentHeight: editorColumn.height + 2 * Theme.padding
                    clip: true
                    Column {
                        id: editorColumn
                        y: Theme.padding
                        width: editorPage.width
                        spacing: 20

                        GroupedSection {
                            width: parent.width
                            Item {
                                width: parent.width
                                height: Theme.touchTarget
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    x: Theme.padding
                                    text: Texts.localized("AddRecipeCategory.PredicateEditor.Limits.Title")
                                    font: Theme.body
                                    color: Theme.label
                                }
                                Switch {
                                    objectName: "predicateLimitsSwitch"
                                    Accessible.name: Texts.localized("AddRecipeCategory.PredicateEditor.Limits.Title")
                                    anchors.verticalCenter: parent.verticalCenter
                                    anchors.right: parent.right
                                    anchors.rightMargin: Theme.padding
                                    checked: editor.selectedLimits
                                    onToggled: editor.selectedLimits = checked
                                }
                            }
                            // The words around the number wrap at a narrow width rather than
                            // run past the row's edge.
                            Item {
                                visible: editor.selectedLimits
                                width: parent.width
                                height: visible ? Math.max(Theme.touchTarget, limitRow.implicitHeight + 12) : 0
                                RowLayout {
                                    id: limitRow
                                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                                              leftMargin: Theme.padding; rightMargin: Theme.padding }
                                    Item { Layout.fillWidth: true }
                                    Text {
                                        Layout.fillWidth: true
                                        Layout.maximumWidth: implicitWidth
                                        text: Texts.localized("AddRecipeCategory.PredicateEditor.Limits.LimitTo")
                                        font: Theme.body
                                        color: Theme.label
                                        wrapMode: Text.WordWrap
                                        horizontalAlignment: Text.AlignRight
                                    }
                                    TextField {
                                        objectName: "predicateLimitField"
                                        Accessible.name: Texts.localized("AddRecipeCategory.PredicateEditor.Limits.LimitTo")
                                        Layout.preferredWidth: 60
                                        horizontalAlignment: TextInput.AlignHCenter
                                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                                        text: String(editor.limit)
                                        onTextEdited: editor.setLimitText(text)
                                    }
                                    Text {
                                        Layout.fillWidth: true
                                        Layout.maximumWidth: implicitWidth
                                        text: Texts.localized("AddRecipeCategory.PredicateEditor.Limits.Recipes")
                                        font: Theme.body
                                        color: Theme.label
                                        wrapMode: Text.WordWrap
                                    }
                                }
                            }
                            Item {
                                visible: editor.selectedLimits
                                width: parent.width
                                height: visible ? Math.max(Theme.touchTarget, strategyRow.implicitHeight + 12) : 0
                                RowLayout {
                                    id: strategyRow
                                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                                              leftMargin: Theme.padding; rightMargin: Theme.padding }
                                    Item { Layout.fillWidth: true }
                                    Text {
                                        Layout.fillWidth: true
                                        Layout.maximumWidth: implicitWidth
                                        text: Texts.localized("AddRecipeCategory.PredicateEditor.Limits.SelectedBy")
                                        font: Theme.body
                                        color: Theme.label
                                        wrapMode: Text.WordWrap
                                        horizontalAlignment: Text.AlignRight
                                    }
                                    ChoiceMenu {
                                        objectName: "predicateStrategyMenu"
                                        Layout.maximumWidth: 200
                                        choices: editor.fetchStrategies
                                        selected: editor.fetchStrategy
                                        label: editor.fetchStrategyTitle
                                        onChosen: (raw) => editor.fetchStrategy = raw
                                    }
                                }
                            }
                        }

                        GroupedSection {
                            width: parent.width
                            footer: editor.compoundDescription
                            Item {
                                width: parent.width
                                height: Theme.touchTarget
                                RowLayout {
                                    anchors.verticalCenter: parent.verticalCenter
                                    x: Theme.padding
                                    spacing: 8
                                    ChoiceMenu {
                                        objectName: "predicateCompoundMenu"
                                        choices: editor.compoundTypes
                                        selected: editor.selectedCompoundType
                                        label: editor.compoundTitle
                                        onChosen: (raw) => editor.selectedCompoundType = raw
                                    }
                                    Text {
                                        text: Texts.localized("AddRecipeCategory.PredicateEditor.Filter.Title")
                                        font: Theme.callout
                                        color: Theme.label
                                    }
                                }
                            }
                        }

                        GroupedSection {
                            width: parent.width
                            FilterRow {
                                kind: 1
                                selected: editor.selectedFavorite
                                onChosen: (raw) => editor.selectedFavorite = raw
                            }
                        }

                        GroupedSection {
                            width: parent.width
                            FilterRow {
                                kind: 2
                                selected: editor.selectedIngredients
                                onChosen: (raw) => editor.selectedIngredients = raw
                            }
                            Item {
                                visible: editor.selectedIngredients !== 0
                                width: parent.width
                                height: visible ? tagger.implicitHeight + 16 : 0
                                TaggerView {
                                    id: tagger
                                    objectName: "predicateIngredients"
                                    x: Theme.padding
                                    y: 8
                                    width: parent.width - 2 * Theme.padding + 12
                                    placeholder: Texts.localized("AddRecipeCategory.PredicateEditor.Filter.Ingredients.InputPlaceholder")
                                    tags: editor.ingredientList
                                    onTagsEdited: (tags) => editor.ingredientList = tags
                                }
                            }
                        }

                        GroupedSection {
                            width: parent.width
                            FilterRow {
                                kind: 3
                                selected: editor.selectedCategories
                                onChosen: (raw) => editor.selectedCategories = raw
                            }
                            CategoryPickerRow {
                                objectName: "predicateCategoryPicker"
                                visible: editor.selectedCategories === 2
                                width: parent.width
                                height: visible ? implicitHeight : 0
                                stackView: stack
                                label: Texts.localized("Recipe.Categories")
                                options: editor.allCategoryList
                                selected: editor.categoryList
                                onSelectedEdited: (list) => editor.categoryList = list
                                compoundTypes: editor.categoryCompoundTypes
                                compound: editor.selectedCategoriesCompoundType
                                onCompoundEdited: (raw) => editor.selectedCategoriesCompoundType = raw
                            }
                        }

                        GroupedSection {
                            width: parent.width
                            FilterRow {
                                kind: 4
                                selected: editor.selectedCookTime
                                onChosen: (raw) => editor.selectedCookTime = raw
                            }
                            TimeRow {
                                objectName: "predicateCookingTime1"
                                visible: editor.selectedCookTime !== 0 && editor.selectedCookTime !== 6
                                title: editor.selectedCookTime === 5
                                       ? Texts.localized("AddRecipeCategory.PredicateEditor.Filter.CookTime.From") : ""
                                valueText: editor.cookingTime1Text
                                duration: editor.cookingTime1
                                expanded: root.cookingTime1IsExpanded
                                onToggled: { root.cookingTime1IsExpanded = !root.cookingTime1IsExpanded; root.cookingTime2IsExpanded = false }
                                onDurationEdited: (seconds) => editor.cookingTime1 = seconds
                            }
                            TimeRow {
                                objectName: "predicateCookingTime2"
                                visible: editor.selectedCookTime === 5
                                title: Texts.localized("AddRecipeCategory.PredicateEditor.Filter.CookTime.To")
                                valueText: editor.cookingTime2Text
                                duration: editor.cookingTime2
                                expanded: root.cookingTime2IsExpanded
                                onToggled: { root.cookingTime2IsExpanded = !root.cookingTime2IsExpanded; root.cookingTime1IsExpanded = false }
                                onDurationEdited: (seconds) => editor.cookingTime2 = seconds
                            }
                        }
                    }
                }

                Item {
                    objectName: "predicatePreviewPage"
                    Text {
                        objectName: "predicatePreviewEmpty"
                        anchors.fill: parent
                        visible: editor.noFilter || previewList.count === 0
                        text: Texts.localized("RecipeList.NoRecipes")
                        color: Theme.systemGray
                        font: Theme.body
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    ListView {
                        id: previewList
                        objectName: "predicatePreviewList"
                        anchors.fill: parent
                        anchors.margins: Theme.groupedInset
                        visible: !editor.noFilter && count > 0
                        clip: true
                        model: editor.previewRecipeList
                        delegate: Rectangle {
                            id: previewRow
                            required property string recipeId
                            required property string name
                            required property string cookingTime
                            required property string thumbnail
                            objectName: "predicatePreviewRow_" + recipeId
                            width: ListView.view.width
                            height: plainRow.implicitHeight + 16
                            color: Theme.secondarySystemGroupedBackground
                            PlainRecipeRow {
                                id: plainRow
                                anchors.verticalCenter: parent.verticalCenter
                                x: Theme.padding
                                width: parent.width - 2 * Theme.padding
                                name: previewRow.name
                                cookingTime: previewRow.cookingTime
                                thumbnail: previewRow.thumbnail
                            }
                            Rectangle { anchors.bottom: parent.bottom; x: Theme.padding; width: parent.width - Theme.padding; height: 1; color: Theme.separator }
                        }
                    }
                }
            }
        }
    }
}
