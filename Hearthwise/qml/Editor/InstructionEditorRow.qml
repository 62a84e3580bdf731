import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hearthwise
import HearthwiseUI

// One step row: the step's text and its photo (below the text in compact width, beside
// it in regular width; a section heading shows only a one-line text in compact width),
// then the column with the minus button and the drag handle. A swipe deletes it.
SwipeDelegate {
    id: row

    required property int index
    required property string rowId
    required property string stepText
    required property bool isSection
    required property bool isNew
    required property bool hasImage
    required property var image
    property var rows          // the InstructionRowsModel
    property ListView list
    property bool compact: true
    signal deleteRequested(string rowId)
    signal moveRequested(int from, int destination)
    signal choosePhoto(string rowId)
    signal takePhoto(string rowId)
    property bool cameraAvailable: false

    width: list ? list.width : implicitWidth
    padding: 0
    Accessible.name: row.stepText

    background: Rectangle { color: Theme.secondarySystemGroupedBackground }
    swipe.right: Rectangle {
        width: 88
        height: row.height
        anchors.right: parent.right
        color: Theme.systemRed
        Text { anchors.centerIn: parent; text: Texts.localized("Misc.Delete"); color: "white"; font: Theme.body }
        TapHandler { onTapped: row.deleteRequested(row.rowId) }
    }
    swipe.onCompleted: row.deleteRequested(row.rowId)

    transform: Translate { y: handleDrag.active ? handleDrag.translation.y : 0 }
    z: handleDrag.active ? 2 : 0

    readonly property bool showsPhotoArea: !(compact && isSection)

    contentItem: RowLayout {
        width: row.width
        spacing: 0
        GridLayout {
            Layout.fillWidth: true
            Layout.minimumHeight: 88
            Layout.leftMargin: Theme.padding
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            columns: row.compact ? 1 : 3
            columnSpacing: 8
            rowSpacing: 4
            TextArea {
                id: field
                objectName: "step"
                Accessible.name: Texts.localized("AddRecipe.StepPlaceholder")
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                Layout.maximumHeight: row.isSection && row.compact ? implicitHeight : 10 * font.pixelSize * 1.3 + 16
                wrapMode: row.isSection && row.compact ? TextEdit.NoWrap : TextEdit.Wrap
                placeholderText: Texts.localized("AddRecipe.StepPlaceholder")
                placeholderTextColor: Theme.tertiaryLabel
                color: Theme.label
                font: row.isSection ? Theme.headline : Theme.body
                background: null
                padding: 0
                bottomPadding: 8
                text: row.stepText
                onTextChanged: if (text !== row.stepText) row.rows.setText(row.index, text)
                Keys.onReturnPressed: (event) => event.accepted = row.isSection && row.compact
            }
            Rectangle {
                visible: !row.compact
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                color: Theme.separator
            }
            Item {
                visible: row.showsPhotoArea
                Layout.preferredWidth: row.compact ? -1 : 220
                Layout.fillWidth: row.compact
                Layout.preferredHeight: row.hasImage ? 170 : Theme.touchTarget
                Layout.alignment: Qt.AlignTop
                EditorPhotoView {
                    objectName: "stepPhoto"
                    anchors.fill: parent
                    visible: row.hasImage
                    image: row.image
                    onDeleteRequested: row.rows.deletePhoto(row.index)
                }
                EditorPhotoMenu {
                    objectName: "stepPhotoMenu"
                    visible: !row.hasImage
                    x: 4
                    cameraAvailable: row.cameraAvailable
                    onChoosePhoto: row.choosePhoto(row.rowId)
                    onTakePhoto: row.takePhoto(row.rowId)
                }
            }
        }
        Rectangle { Layout.fillHeight: true; Layout.preferredWidth: 1; color: Theme.separator }
        ColumnLayout {
            Layout.preferredWidth: 30
            Layout.fillHeight: true
            spacing: 0
            DestructiveMinusButton {
                objectName: "deleteStep"
                Layout.alignment: Qt.AlignHCenter
                onClicked: {
                    field.focus = false
                    row.deleteRequested(row.rowId)
                }
            }
            Rectangle { Layout.fillWidth: true; Layout.leftMargin: 4; Layout.preferredHeight: 1; color: Theme.separator }
            Item {
                objectName: "stepHandle"
                Layout.fillWidth: true
                Layout.fillHeight: true
                SystemImage { anchors.centerIn: parent; systemName: "line.3.horizontal"; color: Theme.tertiaryLabel; size: 22 }
                DragHandler {
                    id: handleDrag
                    target: null
                    xAxis.enabled: false
                    onActiveChanged: if (!active) row.dropAt(row.y + row.height / 2 + translation.y)
                }
            }
        }
    }

    function dropAt(y) {
        const target = list.indexAt(10, y + list.contentY)
        if (target < 0 || target === index)
            return
        moveRequested(index, target > index ? target + 1 : target)
    }

    // A step the user just added takes the keyboard once, as soon as the row is in
    // the window (a delegate is completed before the list places it).
    Component.onCompleted: if (isNew) Qt.callLater(() => {
        field.forceActiveFocus()
        rows.tookFocus(index)
    })
}
