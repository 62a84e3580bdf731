import QtQuick
import QtQuick.Window
import Hearthwise
import HearthwiseUI

// The share extension's window: the recipe editor on the shared link.
Window {
    id: window
    property string link
    signal editorClosed(bool saved)

    width: 540
    height: 760
    visible: false
    title: "Savoro"
    color: Theme.systemGroupedBackground

    RecipeEditorSheet {
        objectName: "shareEditor"
        anchors.fill: parent
        strategy: "url"
        addPoint: "shareExtension"
        link: window.link
        onClosed: (saved, recipeId) => window.editorClosed(saved)
    }
}
