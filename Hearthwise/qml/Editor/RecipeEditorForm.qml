import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hearthwise
import HearthwiseUI

// The editor's eight sections over one AddRecipeViewModel: name; link and notes;
// categories; photo; servings; the two times; ingredients; steps.
Flickable {
    id: form

    property AddRecipeViewModel vm
    property bool compact: width < 500
    // Where the category row pushes its checklist.
    property StackView stackView
    signal choosePhoto(string target)
    signal takePhoto(string target)
    property bool cameraAvailable: false

    contentWidth: width
    contentHeight: sections.implicitHeight + 2 * Theme.padding
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    // Scrolling puts the keyboard away.
    onMovementStarted: form.forceActiveFocus()

    component FieldRow: TextField {
        width: parent ? parent.width : implicitWidth
        leftPadding: Theme.padding
        rightPadding: Theme.padding
        topPadding: 12
        bottomPadding: 12
        font: Theme.body
        color: Theme.label
        placeholderTextColor: Theme.tertiaryLabel
        background: null
        Accessible.name: placeholderText
    }
    component Separator: Rectangle {
        x: Theme.padding
        width: (parent ? parent.width : 0) - Theme.padding
        height: 1
        color: Theme.separator
    }
    component AddRowButton: AbstractButton {
        id: addButton
        property string title
        width: parent ? parent.width : implicitWidth
        implicitHeight: Theme.touchTarget
        leftPadding: Theme.padding
        background: null
        Accessible.name: title
        contentItem: RowLayout {
            spacing: 8
            SystemImage { systemName: "plus.circle.fill"; color: Theme.accent; size: 22 }
            Text { text: addButton.title; font: Theme.body; color: Theme.accent; opacity: addButton.down ? 0.5 : 1; Layout.fillWidth: true }
        }
    }

    Column {
        id: sections
        y: Theme.padding
        width: form.width
        spacing: 24

        GroupedSection {
            width: parent.width
            FieldRow {
                objectName: "name"
                placeholderText: Texts.localized("AddRecipe.Name")
                text: form.vm.name
                onTextEdited: form.vm.name = text
            }
        }
        GroupedSection {
            width: parent.width
            FieldRow {
                objectName: "url"
                placeholderText: Texts.localized("URL")
                inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                text: form.vm.url
                onTextEdited: form.vm.url = text
            }
            Separator {}
            TextArea {
                objectName: "notes"
                width: parent.width
                leftPadding: Theme.padding
                rightPadding: Theme.padding
                topPadding: 12
                bottomPadding: 12
                wrapMode: TextEdit.Wrap
                font: Theme.body
                color: Theme.label
                placeholderText: Texts.localized("AddRecipe.Notes")
                placeholderTextColor: Theme.tertiaryLabel
                Accessible.name: placeholderText
                background: null
                height: Math.min(implicitHeight, 10 * font.pixelSize * 1.3 + 24)
                text: form.vm.summary
                onTextChanged: if (text !== form.vm.summary) form.vm.summary = text
            }
        }
        GroupedSection {
            width: parent.width
            CategoryPickerRow {
                width: parent.width
                stackView: form.stackView
                label: Texts.localized("Recipe.Categories")
                options: form.vm.allCategories
                selected: form.vm.categories
                // The editor's choice has no combination: a recipe is simply filed in each.
                compoundTypes: []
                hasAddOption: true
                onSelectedEdited: (list) => form.vm.setCategoriesValue(list)
                onOptionsEdited: (list) => form.vm.setAllCategoriesValue(list)
                onCategoryAdded: (category) => form.vm.addCategoryValue(category)
            }
        }
        GroupedSection {
            width: parent.width
            Item {
                width: parent.width
                height: form.vm.hasImage ? 170 + 2 * Theme.spacing : Theme.touchTarget
                EditorPhotoMenu {
                    objectName: "recipePhotoMenu"
                    visible: !form.vm.hasImage
                    x: Theme.padding
                    cameraAvailable: form.cameraAvailable
                    onChoosePhoto: form.choosePhoto("")
                    onTakePhoto: form.takePhoto("")
                }
                EditorPhotoView {
                    objectName: "recipePhoto"
                    visible: form.vm.hasImage
                    x: Theme.padding
                    y: Theme.spacing
                    width: parent.width - 2 * Theme.padding
                    height: 170
                    image: form.vm.image
                    onDeleteRequested: form.vm.deletePhoto()
                }
            }
        }
        GroupedSection {
            width: parent.width
            header: Texts.localized("AddRecipe.NumberOfServings")
            FieldRow {
                objectName: "servings"
                Accessible.name: Texts.localized("AddRecipe.NumberOfServings")
                text: form.vm.yieldText
                onTextEdited: form.vm.yieldText = text
            }
        }
        GroupedSection {
            width: parent.width
            EditorTimeRow {
                objectName: "preparationTime"
                title: Texts.localized("AddRecipe.PrepTime")
                detail: form.vm.preparationTimeText
                duration: form.vm.preparationTime
                onDurationEdited: (seconds) => form.vm.preparationTime = seconds
            }
            EditorTimeRow {
                objectName: "cookingTime"
                showsSeparator: false
                title: Texts.localized("AddRecipe.CookTime")
                detail: form.vm.cookingTimeText
                duration: form.vm.cookingTime
                onDurationEdited: (seconds) => form.vm.cookingTime = seconds
            }
        }
        GroupedSection {
            width: parent.width
            header: Texts.localized("Recipe.Ingredients")
            ListView {
                id: ingredientList
                objectName: "ingredientList"
                width: parent.width
                height: contentHeight
                interactive: false
                model: form.vm.ingredients
                delegate: IngredientEditorRow {
                    rows: form.vm.ingredients
                    list: ingredientList
                    onDeleteRequested: (rowId) => {
                        const at = form.vm.ingredients.indexOf(rowId)
                        if (at >= 0)
                            form.vm.deleteIngredient([at])
                    }
                    onMoveRequested: (from, destination) => form.vm.moveIngredient([from], destination)
                }
            }
            AddRowButton {
                objectName: "addIngredient"
                title: Texts.localized("AddRecipe.AddIngredient")
                onClicked: form.vm.addIngredient()
            }
        }
        GroupedSection {
            width: parent.width
            header: Texts.localized("Recipe.Steps")
            ListView {
                id: stepList
                objectName: "stepList"
                width: parent.width
                height: contentHeight
                interactive: false
                model: form.vm.instructions
                delegate: InstructionEditorRow {
                    rows: form.vm.instructions
                    list: stepList
                    compact: form.compact
                    onDeleteRequested: (rowId) => {
                        const at = form.vm.instructions.indexOf(rowId)
                        if (at >= 0)
                            form.vm.deleteInstruction([at])
                    }
                    onMoveRequested: (from, destination) => form.vm.moveInstruction([from], destination)
                    cameraAvailable: form.cameraAvailable
                    onChoosePhoto: (rowId) => form.choosePhoto(rowId)
                    onTakePhoto: (rowId) => form.takePhoto(rowId)
                }
            }
            AddRowButton {
                objectName: "addStep"
                title: Texts.localized("AddRecipe.AddStep")
                onClicked: form.vm.addInstruction()
            }
        }
    }
}
