import QtQuick
import QtQuick.Dialogs
import HearthwiseUI

// Lets the user pick one photo from the files and hands it over as an image:
//
//     PhotoPicker {
//         id: photoPicker
//         onSelectedImageEdited: (image) => editor.setImage(image)
//     }
//     ... photoPicker.open()
//
// The photo is decoded off the main thread, turned upright by its EXIF
// orientation, then handed over before the picker closes (`closed`). A cancel
// or a photo that cannot be read only closes it.
Item {
    id: root

    signal selectedImageEdited(var image)
    signal closed()
    readonly property bool isLoading: controller.isLoading

    function open() { dialog.open() }

    PhotoPickerController {
        id: controller
        onSelectedImageEdited: (image) => root.selectedImageEdited(image)
        onFinished: root.closed()
    }

    FileDialog {
        id: dialog
        objectName: "photoPickerDialog"
        fileMode: FileDialog.OpenFile
        nameFilters: ["Images (*.jpg *.jpeg *.png *.webp *.heic *.heif *.gif *.bmp *.tif *.tiff)"]
        onAccepted: controller.pick(selectedFile)
        onRejected: controller.cancel()
    }
}
