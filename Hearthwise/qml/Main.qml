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


    Loader {
        anchors.fill: parent
        active: AppScene.showsContent
        sourceComponent: AppScene.gate.screenName === "root" ? rootComponent
                       : AppScene.gate.screenName === "storeFailed" ? failedComponent
                       : splashComponent
    }

    Component {
        id: splashComponent
        SplashView {}
    }
    Component {
        id: failedComponent
        StoreErrorView {}
    }
    Component {
        id: rootComponent
        RootView {}
    }
}
