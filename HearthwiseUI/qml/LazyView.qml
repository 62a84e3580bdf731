import QtQuick
import HearthwiseUI

// Builds its content from `component` only when it is shown, never when the
// LazyView itself is created.
Loader {
    id: root

    property Component component

    active: visible && component !== null
    sourceComponent: component
}
