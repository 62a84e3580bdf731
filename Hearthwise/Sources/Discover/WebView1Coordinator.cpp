/*
 * Connects a web view's page to the app and limits what that page can reach. bridgeScript() makes
 * the page print marked JSON to the console; consoleMessage() checks mark and origin and unpacks
 * it, and receive() passes it to the delegate. File requests go through an interceptor that
 * restrictFileAccess() installs on the profile. The parent view supplies the loaded address for
 * both checks, so it must be set first.
 */
#include "WebView1Coordinator.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

#include <cstdio>

namespace {

// File requests of a local page stay inside its folder; a web page reads no file.
class FolderAccess : public QWebEngineUrlRequestInterceptor
{
public:
    explicit FolderAccess(WebView1 *view) : m_view(view) {}

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QUrl url = info.requestUrl();
        if (!url.isLocalFile())
            return;
        // Asked anew for each request, so the rule follows the view's current address. A view that
        // is gone or shows a remote address gives an empty folder, and every file request is
        // blocked.
        const QString folder = m_view ? m_view->urlType().readableFolder() : QString();
        if (folder.isEmpty()) {
            info.block(true);
            return;
        }
        // Resolved through links, so that a link inside the folder cannot lead out of it.
        const QFileInfo file(url.toLocalFile());
        // canonicalFilePath() is empty for a file that does not exist, so such a path is only
        // cleaned of its ".." parts.
        const QString path = file.exists() ? file.canonicalFilePath() : QDir::cleanPath(file.absoluteFilePath());
        const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
        const QString inside = (canonicalFolder.isEmpty() ? folder : canonicalFolder + u'/');
        if (!path.startsWith(inside))
            info.block(true);
    }

private:
    QPointer<WebView1> m_view;
};

} // namespace

// The mark holds a fresh UUID, so each coordinator accepts only messages from its own script.
WebView1Coordinator::WebView1Coordinator(QObject *parent)
    : QObject(parent)
    , m_mark(QStringLiteral("savoro-message:") + QUuid::createUuid().toString(QUuid::WithoutBraces) + u':')
{
}

WebView1Coordinator::~WebView1Coordinator() = default;

void WebView1Coordinator::setParentView(WebView1 *view)
{
    if (view == m_parent)
        return;
    m_parent = view;
    // A delegate set before the view is kept.
    if (!m_delegate)
        m_delegate = view;
    emit parentViewChanged();
}

void WebView1Coordinator::setBlockedHost(const QString &host)
{
    if (host == m_blockedHost)
        return;
    m_blockedHost = host;
    emit blockedHostChanged();
}

// URLs without a host, such as local files, pass whatever host is blocked.
bool WebView1Coordinator::allowsNavigation(const QUrl &url) const
{
    // Host names compare without regard to case; a subdomain is another host.
    return url.host().isEmpty() || m_blockedHost.isEmpty() || url.host().compare(m_blockedHost, Qt::CaseInsensitive) != 0;
}

void WebView1Coordinator::didFinishNavigation(const QVariant &title)
{
    // Any string counts as a title, even an empty one.
    if (title.metaType().id() == QMetaType::QString)
        return;
    const auto write = [this](const QString &line) {
        if (m_parent)
            m_parent->write(line);
    };
    write(QStringLiteral("Error getting title"));
    write(QStringLiteral("The page gave no title text."));
}

// Strings are sent as "text" and objects as "json"; arrays, numbers and null go out as "other"
// with a null value. A body that cannot be serialised, such as a cyclic object, is dropped. The
// mark is encoded as a one-element JSON array whose brackets are then cut off, which leaves a
// quoted string literal for the script.
QString WebView1Coordinator::bridgeScript() const
{
    // Runs in the main frame before the page's scripts, so the page cannot replace the
    // console function it keeps, and frames of other sites cannot read the mark.
    return QStringLiteral(R"JS((function () {
  "use strict";
  const mark = %1;
  const out = console.log.bind(console);
  function post(name, body) {
    let kind = "other", value = null;
    if (typeof body === "string") { kind = "text"; value = body; }
    else if (body !== null && typeof body === "object" && !Array.isArray(body)) { kind = "json"; value = body; }
    let text;
    try { text = JSON.stringify({ name: String(name), origin: location.origin, kind: kind, value: value }); }
    catch (e) { return; }
    if (text !== undefined)
      out(mark + text);
  }
  const handlers = new Proxy({}, { get: function (target, name) {
    return { postMessage: function (body) { post(name, body); } };
  } });
  const webkit = window.webkit || {};
  Object.defineProperty(webkit, "messageHandlers", { value: handlers, writable: false, configurable: false });
  window.webkit = webkit;
})();)JS").arg(QString::fromUtf8(QJsonDocument(QJsonArray{m_mark}).toJson(QJsonDocument::Compact)).mid(1).chopped(1));
}

void WebView1Coordinator::consoleMessage(const QString &message, const QUrl &pageUrl)
{
    if (!message.startsWith(m_mark) || !m_parent)
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message.mid(m_mark.size()).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    const QJsonObject envelope = document.object();
    // The origin is checked twice: the one the script reported and that of the page on show must
    // both equal the loaded one.
    const QString loaded = WebUrlType::originOf(m_parent->url());
    if (envelope.value(u"origin").toString() != loaded || WebUrlType::originOf(pageUrl) != loaded)
        return;
    const QString kind = envelope.value(u"kind").toString();
    const QJsonValue value = envelope.value(u"value");
    // Stays invalid unless kind and value agree, and receive() then delivers nothing. A Date, for
    // example, is sent as "json" but serialises to a string, so it is dropped.
    QVariant body;
    if (kind == u"json" && value.isObject())
        body = value.toObject().toVariantMap();
    else if (kind == u"text" && value.isString())
        body = value.toString();
    receive(envelope.value(u"name").toString(), body);
}

void WebView1Coordinator::receive(const QString &name, const QVariant &body)
{
    // The script answers to any handler name, so the channel is filtered here.
    if (name != channelName || !m_delegate)
        return;
    if (body.metaType().id() == QMetaType::QVariantMap)
        m_delegate->receiveJSONMessage(body.toMap());
    else if (body.metaType().id() == QMetaType::QString)
        m_delegate->receiveTextMessage(body.toString());
}

// Does nothing unless the parent view is already set and the object is a Qt Quick WebEngine
// profile.
void WebView1Coordinator::restrictFileAccess(QObject *profile)
{
    auto *engineProfile = qobject_cast<QQuickWebEngineProfile *>(profile);
    if (!engineProfile || !m_parent)
        return;
    // Owned by the profile, which may outlive this coordinator.
    auto *access = new FolderAccess(m_parent);
    access->setParent(engineProfile);
    engineProfile->setUrlRequestInterceptor(access);
}
