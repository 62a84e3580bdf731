import QtQuick
import QtQuick.Layouts
import HearthwiseUI

// Shown instead of the collection when the recipe store cannot be opened, so that
// nothing looks empty or lost and nothing is written to a store that failed.
Rectangle {
    objectName: "storeErrorView"
    color: Theme.systemGroupedBackground

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.padding, 420)
        spacing: Theme.spacing

        SystemImage {
            Layout.alignment: Qt.AlignHCenter
            systemName: "exclamationmark.triangle.fill"
            color: Theme.systemOrange
            size: 48
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Texts.localized("Misc.UnknownError")
            color: Theme.label
            font: Theme.headline
        }
    }
}
