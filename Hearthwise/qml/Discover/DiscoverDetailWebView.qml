import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// A Discover article shown as its web page, with a save banner while the page on
// screen holds a recipe with steps.
FormSheet {
    id: root
    objectName: "discoverWebView"
    property url address
    readonly property bool phone: AppScene.rootNavigation ? AppScene.rootNavigation.idiom === "phone" : true
    horizontalSizeClass: phone ? FormSheetPresentation.Compact : FormSheetPresentation.Regular
    onIsPresentedEdited: (value) => root.isPresented = value
    sheet: Component {
        DiscoverEditorSheet {
            recipe: pageModel.recipe ? pageModel.recipe.recipeValue : undefined
            addPoint: "discoverWebpageBanner"
            onClosed: root.isPresented = false
        }
    }

    DiscoverWebPageModel {
        id: pageModel
        objectName: "discoverWebPageModel"
        address: root.address
    }

    WebView {
        anchors.fill: parent
        page: pageModel.web.page
    }
    BusyIndicator {
        anchors.centerIn: parent
        visible: pageModel.web.isLoading
        running: visible
    }
    DiscoverRecipeSaveBannerView {
        objectName: "discoverWebBanner"
        visible: pageModel.recipe !== null
        width: parent.width
        anchors.bottom: parent.bottom
        detail: pageModel.recipe
        addPoint: "discoverWebpageBanner"
        onSaveRequested: root.isPresented = true
    }
}
