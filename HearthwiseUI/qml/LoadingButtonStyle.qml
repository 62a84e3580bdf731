import QtQuick
import HearthwiseUI

// The look of a LoadingButton; any field may be set, the others keep their defaults.
QtObject {
    property real width: 312
    property real height: 54
    property real cornerRadius: 10
    property color backgroundColor: Theme.accent
    property color loadingBackgroundColor: "transparent"
    property real strokeWidth: 4
    property color strokeColor: Theme.systemGray4
}
