import QtQuick
import QtQuick.Window
import HearthwiseUI
import Hearthwise

// A recipe's thumbnail covering its frame (80 x 60 unless sized otherwise) with
// rounded corners: the stored picture, or the "recipe_thumb" asset when there is
// none. The provider decodes off the main thread and shapes the picture, since the
// scene graph clips only to rectangles.
//
//     RecipeThumbnail { thumbnail: model.thumbnail }      // a RecipeRowListModel role
Image {
    id: root

    // "image://thumb/<id>/<modified>", as the row models' "thumbnail" role gives it.
    property string thumbnail
    property real radius: 5
    readonly property real pixelRatio: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1

    width: 80
    height: 60
    source: RecipeThumbnails.source(thumbnail, radius * pixelRatio)
    sourceSize: Qt.size(Math.round(width * pixelRatio), Math.round(height * pixelRatio))
    fillMode: Image.Stretch
    asynchronous: true
    // Each showing asks the store again; the URL changes with the recipe.
    cache: false
    smooth: true
    Accessible.ignored: true
}
