#pragma once

#include "WebView1.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The scriptable web view's coordinator: its navigation policy (a link to
// `blockedHost` is not followed), what it does when a page has finished loading, and
// its message handler for the "iOSNative" channel.
//
// Qt WebEngine has no script message handlers, so the channel is our own: a script put
// into the page's main frame before any of the page's scripts defines
// `window.webkit.messageHandlers.<name>.postMessage(body)` and passes each message, as
// JSON marked with this coordinator's own secret, out through the console. A message
// counts only when it carries that mark, comes from the main frame, and both the page
// it says it comes from and the page the view shows have the origin the view loaded:
// frames of other sites and pages the view was led to elsewhere are not heard.
class WebView1Coordinator : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(WebView1 *parentView READ parentView WRITE setParentView NOTIFY parentViewChanged)
    // Navigations to this host are refused; none when empty.
    Q_PROPERTY(QString blockedHost READ blockedHost WRITE setBlockedHost NOTIFY blockedHostChanged)

public:
    static inline const QString channelName = QStringLiteral("iOSNative");

    explicit WebView1Coordinator(QObject *parent = nullptr);
    ~WebView1Coordinator() override;

    WebView1 *parentView() const { return m_parent; }
    void setParentView(WebView1 *view);
    // The delegate the messages go to: the parent view unless another is set.
    void setDelegate(WebViewHandlerDelegate *delegate) { m_delegate = delegate; }
    QString blockedHost() const { return m_blockedHost; }
    void setBlockedHost(const QString &host);

    // The navigation policy: false only for a URL whose host is `blockedHost`.
    Q_INVOKABLE bool allowsNavigation(const QUrl &url) const;
    // After a finished load, with what "document.title" gave: anything but a text
    // (the script failed) writes "Error getting title" and why.
    Q_INVOKABLE void didFinishNavigation(const QVariant &title);
    // A console message of the page shown at `pageUrl`.
    Q_INVOKABLE void consoleMessage(const QString &message, const QUrl &pageUrl);
    // The script that defines the channel in the page.
    Q_INVOKABLE QString bridgeScript() const;
    // Gives the web view's profile (a WebEngineProfile) the view's file access: a local
    // page reads the files of its folder and nothing else.
    Q_INVOKABLE void restrictFileAccess(QObject *profile);

signals:
    void parentViewChanged();
    void blockedHostChanged();

private:
    void receive(const QString &name, const QVariant &body);

    QPointer<WebView1> m_parent;
    WebViewHandlerDelegate *m_delegate = nullptr;
    QString m_blockedHost;
    QString m_mark;
};
