import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Hearthwise
import HearthwiseUI

// One ingredient row: the minus button, the line's text field with its clear button,
// and the handle that drags the row to another place. A swipe to the left deletes it.
SwipeDelegate {
    id: row

    required property int index
    required property string rowId
    required property string lineText
    required property bool isNew
    required property string sectionTitle
    property var rows          // the IngredientRowsModel
    property ListView list
    signal deleteRequested(string rowId)
    signal moveRequested(int from, int destination)

    width: list ? list.width : implicitWidth
    padding: 0
    leftPadding: 0
    rightPadding: 0
    Accessible.name: row.lineText

    background: Rectangle { color: Theme.secondarySystemGroupedBackground }
    swipe.right: Rectangle {
        width: 88
        height: row.height
        anchors.right: parent.right
        color: Theme.systemRed
        Text {
            anchors.centerIn: parent
            text: Texts.localized("Misc.Delete")
            color: "white"
            font: Theme.body
        }
        TapHandler { onTapped: row.deleteRequested(row.rowId) }
    }
    swipe.onCompleted: row.deleteRequested(row.rowId)

    transform: Translate { y: handleDrag.active ? handleDrag.translation.y : 0 }
    z: handleDrag.active ? 2 : 0

    contentItem: Column {
        width: row.width
        Text {
            objectName: "ingredientSectionTitle"
            visible: row.sectionTitle.length > 0
            leftPadding: Theme.padding
            topPadding: 8
            text: row.sectionTitle
            font: Theme.headline
            color: Theme.label
        }
        RowLayout {
            width: row.width
            height: Math.max(Theme.touchTarget, field.implicitHeight)
            spacing: 0
            DestructiveMinusButton {
                objectName: "deleteIngredient"
                Layout.leftMargin: 4
                onClicked: {
                    field.focus = false
                    row.deleteRequested(row.rowId)
                }
            }
            TextField {
                id: field
                objectName: "ingredient"
                Accessible.name: Texts.localized("AddRecipe.IngredientPlaceholder")
                Layout.fillWidth: true
                rightPadding: text.length > 0 ? 30 : 4
                placeholderText: Texts.localized("AddRecipe.IngredientPlaceholder")
                placeholderTextColor: Theme.tertiaryLabel
                color: Theme.label
                font: Theme.body
                background: null
                text: row.lineText
                onTextEdited: row.rows.setText(row.index, text)
                AbstractButton {
                    objectName: "clearIngredient"
                    visible: field.text.length > 0
                    anchors.right: parent.right
                    anchors.rightMargin: 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    height: 28
                    background: null
                    Accessible.name: Texts.localized("Clear ingredient")
                    contentItem: SystemImage { systemName: "xmark.circle.fill"; color: Theme.tertiaryLabel; size: 16 }
                    onClicked: {
                        field.clear()
                        row.rows.setText(row.index, "")
                    }
                }
            }
            Item {
                objectName: "ingredientHandle"
                Layout.preferredWidth: 40
                Layout.fillHeight: true
                Accessible.name: "line.3.horizontal"
                SystemImage {
                    anchors.centerIn: parent
                    systemName: "line.3.horizontal"
                    color: Theme.tertiaryLabel
                    size: 22
                }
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

    // A row the user just added takes the keyboard once, on the next turn.
    Component.onCompleted: if (isNew) Qt.callLater(() => {
        field.forceActiveFocus()
        rows.tookFocus(index)
    })
}
