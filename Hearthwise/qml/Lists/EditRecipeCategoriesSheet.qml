import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// The sheet that changes one recipe's categories: the category checklist with the
// recipe's current categories ticked and its add row, Done and Cancel. It never
// writes the store: Done hands the choice to the screen's model, which stores the
// offered list and then the recipe. Only its buttons close it.
Rectangle {
    id: sheet
    objectName: "editRecipeCategoriesSheet"

    required property RecipeCategoriesEdit edit

    color: Theme.systemGroupedBackground
    implicitWidth: 400
    implicitHeight: 560

    RowLayout {
        id: toolbar
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing }
        ModalButton {
            objectName: "editCategoriesCancel"
            text: Texts.localized("Misc.Cancel")
            systemImage: "xmark"
            Accessible.name: text
            onClicked: {
                sheet.edit.cancelCategories()
                FormSheetPresentationMode.dismiss()
            }
        }
        Item { Layout.fillWidth: true }
        ModalButton {
            objectName: "editCategoriesDone"
            text: Texts.localized("Misc.Done")
            systemImage: "checkmark"
            Accessible.name: text
            onClicked: {
                sheet.edit.finishEditedCategories()
                FormSheetPresentationMode.dismiss()
            }
        }
    }

    CategoryChecklist {
        anchors { left: parent.left; right: parent.right; top: toolbar.bottom; bottom: parent.bottom }
        options: sheet.edit.allCategoryList
        selected: sheet.edit.editCategoriesChosen
        compoundTypes: []
        hasAddOption: true
        onOptionsEdited: (list) => sheet.edit.allCategoryList = list
        onSelectedEdited: (list) => sheet.edit.editCategoriesChosen = list
        // Offered first, not ticked.
        onCategoryAdded: (category) => sheet.edit.addCategory(category)
    }
}
