import QtQuick
import HearthwiseUI

// One section of an inset grouped list: an optional header, the rows on a
// rounded card inset from the edges, an optional footer. Rows are separated by
// hairlines; the last row has none.
Column {
    id: root

    property string header
    property string footer
    default property alias rows: rowColumn.data

    spacing: 6
    leftPadding: Theme.groupedInset
    rightPadding: Theme.groupedInset

    function updateSeparators() {
        const items = rowColumn.children
        for (let i = 0; i < items.length; ++i) {
            if (items[i].showsSeparator !== undefined)
                items[i].showsSeparator = i < items.length - 1
        }
    }

    Text {
        visible: root.header.length > 0
        leftPadding: Theme.groupedInset
        text: root.header
        font: Theme.footnote
        color: Theme.secondaryLabel
        width: root.width - root.leftPadding - root.rightPadding
        wrapMode: Text.WordWrap
    }
    Rectangle {
        width: root.width - root.leftPadding - root.rightPadding
        height: rowColumn.height
        radius: Theme.groupedCornerRadius
        color: Theme.secondarySystemGroupedBackground
        Column {
            id: rowColumn
            width: parent.width
            onChildrenChanged: root.updateSeparators()
        }
    }
    Text {
        visible: root.footer.length > 0
        leftPadding: Theme.groupedInset
        text: root.footer
        font: Theme.footnote
        color: Theme.secondaryLabel
        width: root.width - root.leftPadding - root.rightPadding
        wrapMode: Text.WordWrap
    }
}
