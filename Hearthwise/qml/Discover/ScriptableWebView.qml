import QtQuick
import QtWebEngine
import Hearthwise

// A web view whose pages may post messages to the app on the "iOSNative" channel:
//
//     ScriptableWebView { url: "https://example.org/"; blockedHost: "ads.example.org" }
//
// It loads a web address, or (local: true) a file of ours that may read the other files
// of its folder and nothing else. Every new value of `url` loads again from the start;
// a load that takes longer than a minute is stopped. Messages go to the view's
// delegate (WebView1), which writes each as one line to standard output.
Item {
    id: root

    property alias url: value.url
    property alias local: value.local
    property alias blockedHost: navigation.blockedHost
    readonly property alias view: value
    readonly property alias engineView: engine

    WebView1 { id: value }
    // The navigation delegate, and the channel's handler: two coordinators of one view.
    WebView1Coordinator {
        id: navigation
        parentView: value
    }
    WebView1Coordinator {
        id: messages
        parentView: value
    }

    WebEngineProfile {
        id: profile
        offTheRecord: true
        Component.onCompleted: messages.restrictFileAccess(profile)
    }

    function load() {
        engine.stop()
        loadLimit.restart()
        engine.url = value.url
    }
    Connections {
        target: value
        function onUrlChanged() { root.load() }
    }

    Timer {
        id: loadLimit
        interval: 60 * 1000
        onTriggered: engine.stop()
    }

    WebEngineView {
        id: engine
        objectName: "scriptableWebEngineView"
        anchors.fill: parent
        profile: profile
        settings.javascriptEnabled: true
        settings.localContentCanAccessFileUrls: value.local
        settings.localContentCanAccessRemoteUrls: false
        settings.pluginsEnabled: false
        // The channel is in place before the first page loads.
        Component.onCompleted: {
            let channel = WebEngine.script()
            channel.name = "savoroMessageChannel"
            channel.sourceCode = messages.bridgeScript()
            channel.injectionPoint = WebEngineScript.DocumentCreation
            channel.worldId = WebEngineScript.MainWorld
            channel.runsOnSubFrames = false
            engine.userScripts.insert(channel)
            if (value.url.toString() !== "")
                root.load()
        }

        onNavigationRequested: (request) => {
            if (!navigation.allowsNavigation(request.url))
                request.action = WebEngineNavigationRequest.IgnoreRequest
        }
        onLoadingChanged: (info) => {
            if (info.status === WebEngineView.LoadStartedStatus)
                return
            loadLimit.stop()
            if (info.status === WebEngineView.LoadSucceededStatus)
                engine.runJavaScript("document.title", WebEngineScript.ApplicationWorld,
                                     (title) => navigation.didFinishNavigation(title))
        }
        onJavaScriptConsoleMessage: (level, message, lineNumber, sourceID) => messages.consoleMessage(message, engine.url)
    }
}
