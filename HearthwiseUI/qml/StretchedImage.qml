import QtQuick
import HearthwiseUI

// A picture that fills its frame: scaled to cover it with its aspect ratio kept,
// centred, and cut off at the frame's edges.
Image {
    fillMode: Image.PreserveAspectCrop
    horizontalAlignment: Image.AlignHCenter
    verticalAlignment: Image.AlignVCenter
    clip: true
    smooth: true
    asynchronous: true
}
