import QtQuick
import QtQuick.Controls
import HearthwiseUI

// A button for actions that take a while. A tap sets the owner's loading flag
// and then triggers `action`; the button shows a spinner until the owner clears
// the flag. The owner holds the flag: bind `isLoading` to it and write it back
// in `onIsLoadingEdited`, e.g.
//
//     LoadingButton {
//         isLoading: model.isSaving
//         onIsLoadingEdited: (value) => model.isSaving = value
//         action: Action { onTriggered: model.save() }
//         Text { text: ... }
//     }
Item {
    id: root

    property bool isLoading: false
    property LoadingButtonStyle style: LoadingButtonStyle {}
    // What a tap triggers; nothing when unset.
    property Action action: null
    // The label, shown centred while not loading.
    default property alias content: labelRow.data

    // Asks the owner to set its flag; the button never writes `isLoading` itself.
    signal isLoadingEdited(bool value)

    // The flag goes up before the action runs, so an action that finishes at
    // once (and clears the flag) does not leave the button spinning.
    function tap() {
        if (isLoading)
            return
        isLoadingEdited(true)
        if (action)
            action.trigger(root)
    }

    width: style.width
    height: style.height
    implicitWidth: style.width
    implicitHeight: style.height

    AbstractButton {
        id: button
        objectName: "loadingButtonControl"
        anchors.fill: parent
        enabled: !root.isLoading
        padding: 0
        onClicked: root.tap()
        background: null
        contentItem: null
    }

    Rectangle {
        id: shape
        objectName: "loadingButtonShape"
        anchors.centerIn: parent
        width: root.isLoading ? root.style.height : root.style.width
        height: root.style.height
        radius: root.isLoading ? root.style.height / 2 : root.style.cornerRadius
        color: root.isLoading ? root.style.loadingBackgroundColor : root.style.backgroundColor
        opacity: button.down ? 0.75 : 1

        Behavior on width { NumberAnimation { duration: 350; easing.type: Easing.InOutQuad } }
        Behavior on radius { NumberAnimation { duration: 350; easing.type: Easing.InOutQuad } }
        Behavior on color { ColorAnimation { duration: 350 } }
    }
    Row {
        id: labelRow
        anchors.centerIn: parent
        visible: !root.isLoading
    }
    Loader {
        anchors.centerIn: parent
        active: root.isLoading
        sourceComponent: CircleLoadingBar {
            objectName: "circleLoadingBar"
            style: root.style
        }
    }
}
