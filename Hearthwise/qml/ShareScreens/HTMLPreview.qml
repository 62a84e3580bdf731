import QtQuick
import QtWebEngine
import HearthwiseUI
import Hearthwise

// The share page as the exports will draw it. It loads the page again only when the
// text differs from what it shows, so an option that does not change the page keeps
// the place the user scrolled to. Off the record, without scripts or file access:
// the page is our own and needs none of them.
Item {
    id: root
    property string html
    // What the web view was last given.
    property string currentHTML
    property int loads: 0

    function show() {
        if (html === currentHTML)
            return
        currentHTML = html
        loads += 1
        source.setPage(html)
        if (view.url.toString() === source.url.toString())
            view.reload()
        else
            view.url = source.url
    }
    onHtmlChanged: show()
    Component.onCompleted: show()

    WebEngineProfile {
        id: privateProfile
        offTheRecord: true
    }
    SharePagePreview {
        id: source
        profile: privateProfile
    }
    WebEngineView {
        id: view
        objectName: "htmlPreviewView"
        anchors.fill: parent
        profile: privateProfile
        settings.javascriptEnabled: false
        settings.localContentCanAccessFileUrls: false
        settings.localContentCanAccessRemoteUrls: false
        settings.pluginsEnabled: false
    }
}
