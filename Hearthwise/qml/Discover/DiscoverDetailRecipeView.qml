import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// A recipe read from a Discover article, before the user keeps it: picture, save
// row, summary and times, the first ingredient section, numbered steps and a save
// square; a save banner floats while neither the picture nor the end is on screen.
FormSheet {
    id: root
    objectName: "discoverRecipeView"
    property DiscoverDetailModel detail
    readonly property var recipe: detail ? detail.recipeView : ({})
    readonly property bool phone: AppScene.rootNavigation ? AppScene.rootNavigation.idiom === "phone" : true
    property string editorAddPoint
    horizontalSizeClass: phone ? FormSheetPresentation.Compact : FormSheetPresentation.Regular

    function save(addPoint) {
        editorAddPoint = addPoint
        isPresented = true
    }
    onIsPresentedEdited: (value) => root.isPresented = value
    sheet: Component {
        DiscoverEditorSheet {
            recipe: root.detail.recipeValue
            addPoint: root.editorAddPoint
            onClosed: root.isPresented = false
        }
    }

    Component.onCompleted: if (detail) detail.recipeViewAppeared()

    BannerState {
        id: banner
        objectName: "discoverBannerState"
        topVisible: picture.visible && scroller.contentY < picture.height
        bottomVisible: scroller.contentY + scroller.height >= endRow.y
    }

    Flickable {
        id: scroller
        objectName: "discoverRecipeScroller"
        anchors.fill: parent
        contentHeight: column.height
        clip: true
        Column {
            id: column
            width: scroller.width
            spacing: 0
            Item {
                id: picture
                visible: root.recipe.thumbnail !== undefined && root.recipe.thumbnail !== ""
                width: parent.width
                height: visible ? width * 0.56 : 0
                StretchedImage {
                    anchors.fill: parent
                    source: picture.visible ? root.recipe.thumbnail : ""
                }
            }
            DiscoverRecipeSaveView {
                width: parent.width
                detail: root.detail
                addPoint: "discoverDetailTop"
                onSaveRequested: (point) => root.save(point)
            }
            Rectangle { width: parent.width; height: 1; color: Theme.separator }
            Column {
                x: Theme.padding
                width: parent.width - 2 * Theme.padding
                topPadding: Theme.padding
                bottomPadding: Theme.padding
                spacing: Theme.spacing
                Text {
                    width: parent.width
                    text: root.recipe.summary || ""
                    maximumLineCount: 3
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    font: Theme.subheadline
                    color: Theme.label
                }
                Repeater {
                    model: [root.recipe.servings, root.recipe.prepTime, root.recipe.cookTime].filter(t => t)
                    Text {
                        required property string modelData
                        text: modelData
                        font: Theme.subheadline
                        color: Theme.label
                    }
                }
            }
            Column {
                objectName: "discoverIngredients"
                x: Theme.padding
                width: parent.width - 2 * Theme.padding
                spacing: Theme.spacing
                bottomPadding: Theme.padding
                Text {
                    text: root.recipe.ingredientsHeading || ""
                    font: Theme.headline
                    color: Theme.label
                }
                Text {
                    visible: text !== ""
                    text: root.recipe.ingredientsTitle || ""
                    font: Theme.footnote
                    color: Theme.secondaryLabel
                }
                Repeater {
                    model: root.recipe.ingredients || []
                    Text {
                        required property string modelData
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: modelData
                        font: Theme.body
                        color: Theme.label
                    }
                }
            }
            Repeater {
                model: root.recipe.instructions || []
                Column {
                    id: step
                    required property var modelData
                    required property int index
                    objectName: "discoverStep-" + index
                    x: Theme.padding
                    width: column.width - 2 * Theme.padding
                    topPadding: 10
                    bottomPadding: 10
                    spacing: Theme.spacing
                    Text {
                        text: step.modelData.isSection ? step.modelData.text : step.modelData.title
                        font: step.modelData.isSection ? Theme.headline : Theme.footnote
                        color: step.modelData.isSection ? Theme.label : Theme.secondaryLabel
                    }
                    Image {
                        visible: step.modelData.image !== ""
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(440, parent.width)
                        height: visible && implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
                        fillMode: Image.PreserveAspectFit
                        source: step.modelData.image
                        asynchronous: true
                    }
                    Text {
                        visible: !step.modelData.isSection
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: step.modelData.text
                        font: Theme.body
                        color: Theme.label
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: square.height
                color: Theme.systemGray6
                DiscoverRecipeSaveSquareView {
                    id: square
                    width: parent.width
                    detail: root.detail
                    addPoint: "discoverDetailBottom"
                    onSaveRequested: (point) => root.save(point)
                }
            }
            Item {
                id: endRow
                objectName: "discoverEndRow"
                width: parent.width
                height: 50
            }
        }
    }

    DiscoverRecipeSaveBannerView {
        id: floating
        objectName: "discoverBanner"
        width: parent.width
        detail: root.detail
        addPoint: "discoverDetailBanner"
        onSaveRequested: (point) => root.save(point)
        y: banner.showBanner ? parent.height - height : parent.height
        visible: y < parent.height
        Behavior on y {
            SpringAnimation { spring: 3; damping: 0.4; epsilon: 0.5 }
        }
    }
}
