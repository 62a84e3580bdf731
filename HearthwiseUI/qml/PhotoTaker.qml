import QtQuick
import HearthwiseUI

// Takes one photo with the camera and hands it over as an image:
//
//     PhotoTaker {
//         id: photoTaker
//         onSelectedImageEdited: (image) => editor.setImage(image)
//     }
//     ... if (photoTaker.available) photoTaker.open()
//
// `available` is false when there is no camera; then open() only closes it. A photo
// that was not taken hands nothing over.
Item {
    id: root

    signal selectedImageEdited(var image)
    signal closed()
    readonly property bool available: controller.available
    readonly property bool isTaking: controller.isTaking

    function open() { controller.take() }

    PhotoTakerController {
        id: controller
        onSelectedImageEdited: (image) => root.selectedImageEdited(image)
        onFinished: root.closed()
    }
}
