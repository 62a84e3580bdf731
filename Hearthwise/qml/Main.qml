import QtQuick
import QtQuick.Controls
import HearthwiseUI
import Hearthwise

// The main window: the splash until the store and the remote configuration are
// ready, then the root navigation; an error page when the store cannot be opened.
ApplicationWindow {
    id: window
    objectName: "mainWindow"
    title: "Savoro"
    width: 420
    height: 860
    visible: true
    color: Theme.systemGroupedBackground

    readonly property string screenName: AppScene.gate.screenName
    // True from the turn after the splash's first frame. The root navigation is then
    // built hidden beneath the splash, while the store's file is still being checked
    // on its own thread, instead of after it; the splash itself is not held up.
    property bool splashDrawn: false
    // Listens to frames only until then, not for the window's whole life.
    Connections {
        target: window
        enabled: !window.splashDrawn
        function onAfterAnimating() { Qt.callLater(() => { window.splashDrawn = true }) }
    }

    // Hidden until the gate opens: its screens first appear (and do their first-
    // appearance work) only then. A store that failed drops it unseen.
    Loader {
        anchors.fill: parent
        active: AppScene.showsContent && window.screenName !== "storeFailed"
                && (window.splashDrawn || window.screenName === "root")
        visible: window.screenName === "root"
        sourceComponent: RootView {}
    }

    Loader {
        anchors.fill: parent
        active: AppScene.showsContent && window.screenName !== "root"
        sourceComponent: window.screenName === "storeFailed" ? failedComponent : splashComponent
    }

    Component {
        id: splashComponent
        SplashView {}
    }
    Component {
        id: failedComponent
        StoreErrorView {}
    }
}
