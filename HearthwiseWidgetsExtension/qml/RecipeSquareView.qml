import QtQuick
import HearthwiseWidgets

// One tile of the extra large size: the picture as wide as the column, then the name
// on at most two lines.
Column {
    id: tile
    objectName: "widgetRecipe"
    required property var recipe
    readonly property string name: recipe.name
    signal tapped()
    spacing: 8

    WidgetThumbnail {
        visible: tile.recipe.image !== ""
        width: tile.width
        height: width * 3 / 4
        source: tile.recipe.image
    }
    Text {
        width: tile.width
        height: Math.max(30, implicitHeight)
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        text: tile.recipe.name
        font: WidgetTheme.caption
        color: WidgetTheme.label
        elide: Text.ElideRight
        maximumLineCount: 2
        wrapMode: Text.WordWrap
    }
    TapHandler {
        onTapped: tile.tapped()
    }
}
