import QtQuick
import QtQuick.Layouts
import HearthwiseUI

// A platform symbol by name ("star.fill"), drawn from the shipped icon set and
// tinted in `color`. An unknown name shows a visible "missing image" mark.
Image {
    id: root

    property string systemName
    property color color: Theme.label
    // Side of the symbol's square, in points.
    property real size: 22

    width: size
    height: size
    // The image's implicit size is that of its pixels; layouts use the point size.
    Layout.preferredWidth: size
    Layout.preferredHeight: size
    fillMode: Image.PreserveAspectFit
    sourceSize: Qt.size(Math.ceil(size * 2), Math.ceil(size * 2))
    source: systemName.length > 0 ? Theme.symbol(systemName, color) : ""
}
