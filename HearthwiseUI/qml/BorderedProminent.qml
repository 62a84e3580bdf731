import QtQuick
import HearthwiseUI

// The prominent call-to-action look drawn by hand: an accent-coloured rounded
// rectangle that takes taps anywhere in it.
Rectangle {
    color: Theme.accent
    radius: 13
}
