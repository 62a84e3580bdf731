import QtQuick
import HearthwiseUI

// A translucent material behind content. The engine offers no blur here, so each
// effect is a fill of the material's tint and opacity; `None` draws nothing.
Rectangle {
    id: root

    enum Effect { None, SystemMaterial, Regular, Prominent }

    property int effect: VisualEffectView.SystemMaterial

    color: {
        switch (effect) {
        case VisualEffectView.SystemMaterial:
            return Theme.dark ? Qt.rgba(0.11, 0.11, 0.12, 0.82) : Qt.rgba(0.97, 0.97, 0.97, 0.82)
        case VisualEffectView.Regular:
            return Theme.dark ? Qt.rgba(0.15, 0.15, 0.16, 0.7) : Qt.rgba(0.98, 0.98, 0.98, 0.7)
        case VisualEffectView.Prominent:
            return Theme.dark ? Qt.rgba(0.2, 0.2, 0.21, 0.9) : Qt.rgba(1, 1, 1, 0.9)
        default:
            return "transparent"
        }
    }
}
