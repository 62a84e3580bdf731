import QtQuick
import Hearthwise

// The recipe editor for a discovered recipe, in the sheet of a Discover screen.
Loader {
    id: loader
    property var recipe
    property string addPoint
    signal closed()

    Component.onCompleted: setSource(Qt.resolvedUrl("../Editor/RecipeEditorSheet.qml"),
                                     {strategy: "discover", recipe: loader.recipe, addPoint: loader.addPoint})
    Connections {
        target: loader.item
        ignoreUnknownSignals: true
        function onClosed() { loader.closed() }
    }
}
