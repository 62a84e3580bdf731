import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import HearthwiseUI
import Hearthwise

// A row of the profile pages: its text on the leading side, its symbol (if any) on
// the trailing side.
GroupedRow {
    id: row
    Accessible.name: text
    titleItem: linkTitle
    contentItem: RowLayout {
        spacing: 12
        Text {
            id: linkTitle
            Layout.fillWidth: true
            text: row.text
            font: Theme.body
            color: row.enabled ? Theme.accent : Theme.tertiaryLabel
            elide: Text.ElideRight
        }
        SystemImage {
            visible: row.systemImage.length > 0
            systemName: row.systemImage
            color: Theme.accent
            size: 22
        }
    }
}
