import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// The content of the home screen's one sheet, by the navigation model's case: the
// recipe editor, the category editor, the welcome or what's-new sheet, the profile.
// Each closes the sheet through the navigation model.
Loader {
    id: content
    property FeaturedController controller
    readonly property string kind: controller ? controller.modalKind : ""

    function close() {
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
