import QtQuick

// Over a row or tile that opens on a tap: the right button asks for its context menu,
// and no button but the primary one reaches the row. A mouse area takes those
// presses before the row sees them. A pointer handler would not, and would make the
// row itself accept every button, so that the release also counted as a tap.
//
//     SwipeDelegate { onClicked: open(); SecondaryClickArea { onMenuRequested: menu.popup() } }
MouseArea {
    signal menuRequested()

    anchors.fill: parent
    acceptedButtons: Qt.AllButtons & ~Qt.LeftButton
    preventStealing: true
    onClicked: mouse => {
        if (mouse.button === Qt.RightButton)
            menuRequested()
    }
}
