import QtQuick
import QtQuick.Controls
import HearthwiseUI

// An invisible navigation trigger. While `isActive` is true its destination is
// pushed onto the enclosing StackView; popping it asks the owner to clear the
// flag through `isActiveEdited(false)`. The destination is built only when it is
// pushed. Bind `isActive` to the owner's flag and write it back:
//
//     EmptyNavigationLink {
//         isActive: model.showsDetail
//         onIsActiveEdited: (value) => model.showsDetail = value
//         destination: Component { RecipeDetail {} }
//     }
Item {
    id: root

    property bool isActive: false
    property Component destination
    // The stack to push onto; by default the nearest StackView around the link.
    property Item stackView: findStackView()

    signal isActiveEdited(bool value)

    // The destination while it is on the stack.
    property Item pushedItem: null
    property int pushedDepth: 0

    width: 0
    height: 0
    visible: false

    function findStackView() {
        for (let item = parent; item; item = item.parent) {
            if (item instanceof StackView)
                return item
        }
        return null
    }

    function sync() {
        if (!stackView)
            return
        if (isActive && !pushedItem && destination) {
            pushedItem = stackView.push(destination)
            pushedDepth = stackView.depth
        } else if (!isActive && pushedItem) {
            const item = pushedItem
            pushedItem = null
            if (stackView.find(candidate => candidate === item))
                stackView.pop(stackView.get(pushedDepth - 2))
        }
    }

    onIsActiveChanged: sync()
    onStackViewChanged: sync()
    Component.onCompleted: sync()

    Connections {
        target: root.stackView
        // The destination left the stack (back button, swipe, pop from elsewhere).
        function onDepthChanged() {
            if (root.pushedItem && root.stackView.depth < root.pushedDepth) {
                root.pushedItem = null
                root.isActiveEdited(false)
            }
        }
    }
}
