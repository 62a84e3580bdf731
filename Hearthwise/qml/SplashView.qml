import QtQuick
import QtQuick.Layouts
import HearthwiseUI

// The first screen while the app starts; after five seconds a spinner and a hint
// say that the recipes are being updated.
Rectangle {
    id: splash
    objectName: "splashView"
    color: Theme.splashBackground

    property bool showLoadingElements: false

    Image {
        anchors.centerIn: parent
        source: Theme.asset("savoro-logo-splash")
        sourceSize.width: Math.min(splash.width * 0.6, 320)
        fillMode: Image.PreserveAspectFit
    }

    RowLayout {
        objectName: "splashLoadingRow"
        spacing: 16
        x: splash.width / 2 - width / 2
        y: splash.height * 4 / 5 - height / 2
        opacity: splash.showLoadingElements ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.InQuad } }

        ActivityIndicator {
            isAnimating: true
            style: ActivityIndicator.Large
        }
        Text {
            text: Texts.localized("Featured.UpdatingDataHint")
            color: Theme.secondaryLabel
            font: Theme.body
        }
    }

    Timer {
        interval: 5000
        running: true
        onTriggered: splash.showLoadingElements = true
    }
}
