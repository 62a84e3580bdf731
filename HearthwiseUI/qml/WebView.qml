import QtQuick
import QtWebEngine
import HearthwiseUI

// Shows the web content of a WebPage that a view model owns. The view never
// loads anything of its own accord: it carries out the page's requests and
// reports what the engine did. It browses off the record, without file access
// and without plug-ins; JavaScript runs only where the page allows it.
Item {
    id: root

    property WebPage page
    property WebPage attachedPage: null

    function rebind() {
        if (attachedPage === page)
            return
        if (attachedPage)
            attachedPage.detachHost()
        attachedPage = page
        if (page)
            page.attachHost()
    }

    onPageChanged: if (completed) rebind()
    property bool completed: false
    Component.onCompleted: {
        completed = true
        rebind()
    }
    Component.onDestruction: if (attachedPage) attachedPage.detachHost()

    WebEngineProfile {
        id: privateProfile
        offTheRecord: true
    }

    WebEngineView {
        id: view
        objectName: "webEngineView"
        anchors.fill: parent
        profile: privateProfile
        settings.javascriptEnabled: root.attachedPage ? root.attachedPage.javaScriptEnabled : false
        settings.localContentCanAccessFileUrls: false
        settings.localContentCanAccessRemoteUrls: false
        settings.pluginsEnabled: false

        onLoadingChanged: (info) => {
            if (!root.attachedPage)
                return
            if (info.status === WebEngineView.LoadStartedStatus)
                root.attachedPage.reportLoadStarted(info.url)
            else if (info.status === WebEngineView.LoadSucceededStatus)
                root.attachedPage.reportLoadFinished(true, info.url)
            else if (info.status === WebEngineView.LoadFailedStatus)
                root.attachedPage.reportLoadFinished(false, info.url)
        }
        onLoadProgressChanged: if (root.attachedPage) root.attachedPage.reportProgress(loadProgress)
        onTitleChanged: if (root.attachedPage) root.attachedPage.reportTitle(title)
        // A page that asks for a new window (a blank target, window.open) stays in this
        // view: no second window ever opens, and only web addresses are followed.
        onNewWindowRequested: (request) => {
            const address = request.requestedUrl.toString()
            if (address.startsWith("https:") || address.startsWith("http:"))
                view.url = request.requestedUrl
        }
    }

    Connections {
        target: root.attachedPage
        function onUrlLoadRequested(url) { view.url = url }
        function onHtmlLoadRequested(html, baseUrl) { view.loadHtml(html, baseUrl) }
        function onOuterHtmlRequested(request) {
            const page = root.attachedPage
            // In a world of its own, so the page's scripts can neither see nor fake it.
            view.runJavaScript("document.documentElement ? document.documentElement.outerHTML : null",
                               WebEngineScript.ApplicationWorld,
                               result => page.reportOuterHtml(request, result))
        }
    }
}
