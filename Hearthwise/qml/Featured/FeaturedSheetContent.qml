import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// The content of the home screen's one sheet, by the navigation model's case: the
// recipe editor, the category editor, the welcome or what's-new sheet, the profile.
// Each closes the sheet the way a user's dismissal does, so the controller finishes
// what the sheet left (a new category is added, the launch flags are spent).
Loader {
    id: content
    property FeaturedController controller
    readonly property string kind: controller ? controller.modalKind : ""

    function close() {
        // A tablet's card only reports a dismissal that it makes itself; an owner that
        // clears the sheet closes the card silently. The phone's sheet reports its
        // close either way, once the navigation model has let it go.
        if (content.FormSheetPresentationMode.isPresented)
            content.FormSheetPresentationMode.dismiss()
        else
            controller.navigationModel.clearFeaturedModal()
    }

    sourceComponent: kind === "whatsNew" ? whatsNew
                   : kind === "profile" ? profile
                   : kind === "addRecipe" ? editor
                   : kind === "editCategory" ? categoryEditor
                   : null

    Component {
        id: whatsNew
        WhatsNewSheet {
            welcome: content.controller.modalWelcome
            version: content.controller.modalVersion
            onClosed: content.close()
        }
    }
    Component {
        id: profile
        ProfileSheet {
            onClosed: content.close()
        }
    }
    Component {
        id: editor
        RecipeEditorSheet {
            objectName: "recipeEditorSheet"
            strategy: content.controller.modalRecipeUrl.length > 0 ? "url" : "new"
            link: content.controller.modalRecipeUrl
            addPoint: "featuredToolbarAddRecipe"
            onClosed: content.close()
        }
    }
    Component {
        id: categoryEditor
        CategoryEditSheet {
            objectName: "categoryEditorSheet"
            category: content.controller.modalCategory
            currentCategoryList: content.controller.viewModel.allCategoryValues()
            onFinished: (category) => {
                content.controller.categoryEditorFinished(category)
                content.close()
            }
        }
    }
}
