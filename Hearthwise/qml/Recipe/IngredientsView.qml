import QtQuick
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// The ingredients of the open recipe: a heading, then each section, one under the
// other in every width, with its title (empty when it has none) and its lines as
// stored, after "- ".
Column {
    id: view
    property IngredientsViewModel model
    property bool compact: true
    spacing: Theme.spacing / 2

    Text {
        text: Texts.localized("Recipe.Ingredients")
        font: Theme.headline
        color: Theme.label
    }
    Column {
        width: view.width
        spacing: Theme.spacing
        Repeater {
            model: view.model
            Column {
                required property int index
                required property string title
                required property var lines
                objectName: "ingredientSection-" + index
                width: view.width
                spacing: 2
                bottomPadding: Theme.spacing / 2
                Text {
                    width: parent.width
                    text: parent.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.subheadline
                    color: Theme.secondaryLabel
                }
                Repeater {
                    model: parent.lines
                    Text {
                        required property string modelData
                        width: parent.width
                        text: modelData
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: Theme.body
                        color: Theme.label
                    }
                }
            }
        }
    }
}
