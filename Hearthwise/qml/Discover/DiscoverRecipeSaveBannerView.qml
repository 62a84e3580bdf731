import QtQuick
import HearthwiseUI
import Hearthwise

// The floating save banner: the save row on a translucent card.
Item {
    id: banner
    property DiscoverDetailModel detail
    property string addPoint
    signal saveRequested(string addPoint)
    implicitHeight: row.implicitHeight + Theme.spacing

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(500, parent.width - 16)
        height: row.implicitHeight
        radius: 12
        color: Qt.rgba(Theme.secondarySystemGroupedBackground.r, Theme.secondarySystemGroupedBackground.g,
                       Theme.secondarySystemGroupedBackground.b, 0.94)
        border.color: Theme.separator
        DiscoverRecipeSaveView {
            id: row
            anchors.fill: parent
            detail: banner.detail
            addPoint: banner.addPoint
            onSaveRequested: (point) => banner.saveRequested(point)
        }
    }
}
