import QtQuick

// Over a row or tile: the secondary button opens its context menu and nothing else.
// A mouse area takes that press before the row sees it. A pointer handler would not,
// and would make the row itself accept every button, so that the release also
// counted as a tap on the row.
//
//     SwipeDelegate { onClicked: open(); SecondaryClickArea { onClicked: menu.popup() } }
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.RightButton
    preventStealing: true
}
