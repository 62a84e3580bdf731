import QtQuick

import HearthwiseWidgets

// The root of every widget: the system background and the layout of its family.
Rectangle {
    id: root
    objectName: "categoryRecipesView"
    required property WidgetEntry entry
    color: WidgetTheme.systemBackground

    Loader {
        anchors.fill: parent
        sourceComponent: root.entry.family === "systemLarge" ? regular
                       : root.entry.family === "systemExtraLarge" ? extraLarge
                       : root.entry.family === "accessoryRectangular" ? extraSmall
                       : small
    }
    Component { id: small; SmallRecipesView { entry: root.entry } }
    Component { id: regular; RegularRecipesView { entry: root.entry } }
    Component { id: extraLarge; XLRecipesView { entry: root.entry } }
    Component { id: extraSmall; ExtraSmallRecipesView { entry: root.entry } }
}
