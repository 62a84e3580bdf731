import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// A Discover article: loaded once, then shown as the recipe it holds or as the page.
Rectangle {
    id: view
    objectName: "discoverDetailView"
    property url url
    property StackView stackView
    color: Theme.systemBackground

    DiscoverDetailModel {
        id: detailModel
        objectName: "discoverDetailModel"
        url: view.url
    }

    ToolButton {
        id: back
        objectName: "discoverBack"
        Accessible.name: Texts.localized("Discover.Title")
        z: 2
        x: Theme.spacing
        y: Theme.spacing
        visible: view.stackView !== null && view.stackView.depth > 1
        contentItem: SystemImage { systemName: "chevron.left"; size: 22; color: Theme.accent }
        background: Item {}
        onClicked: view.stackView.pop()
    }

    Column {
        objectName: "discoverDetailLoading"
        visible: detailModel.state === "loading"
        anchors.centerIn: parent
        spacing: 16
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: parent.visible
        }
        Text {
            text: Texts.localized("Discover.Recipe.Loading")
            font: Theme.body
            color: Theme.systemGray
        }
    }

    Loader {
        anchors.fill: parent
        anchors.topMargin: back.visible ? back.height + Theme.spacing : 0
        active: detailModel.state !== "loading"
        sourceComponent: detailModel.state === "recipe" ? recipeComponent : webComponent
    }
    Component {
        id: recipeComponent
        DiscoverDetailRecipeView { detail: detailModel }
    }
    Component {
        id: webComponent
        DiscoverDetailWebView { address: view.url }
    }
}
