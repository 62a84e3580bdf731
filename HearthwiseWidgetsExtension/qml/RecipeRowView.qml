import QtQuick
import HearthwiseWidgets

// One row of the large size: the picture when there is one, then the name.
Item {
    id: row
    objectName: "widgetRecipe"
    required property var recipe
    readonly property string name: recipe.name
    signal tapped()

    WidgetThumbnail {
        id: picture
        visible: row.recipe.image !== ""
        width: visible ? height * 4 / 3 : 0
        height: row.height
        source: row.recipe.image
    }
    Text {
        x: picture.visible ? picture.width + 8 : 0
        width: row.width - x
        height: row.height
        verticalAlignment: Text.AlignVCenter
        text: row.recipe.name
        font: WidgetTheme.footnote
        color: WidgetTheme.label
        elide: Text.ElideRight
        maximumLineCount: 2
        wrapMode: Text.WordWrap
    }
    MouseArea {
        anchors.fill: parent
        onClicked: row.tapped()
    }
}
