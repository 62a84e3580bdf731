#pragma once

#include "WebUrlType.h"
#include "WebViewHandlerDelegate.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

// A web view whose page may post messages to the app on the "iOSNative" channel
// (qml/Discover/ScriptableWebView.qml lays it out). This object is the view's value:
// what it loads, and what it does with a received message, which is to write one line
// to standard output.
class WebView1 : public QObject, public WebViewHandlerDelegate
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    // The URL is a file of ours rather than a web address.
    Q_PROPERTY(bool local READ isLocal WRITE setLocal NOTIFY urlChanged)

public:
    using Output = std::function<void(const QString &line)>;

    explicit WebView1(QObject *parent = nullptr);

    WebUrlType urlType() const { return m_url; }
    void setUrlType(const WebUrlType &url);
    QUrl url() const { return m_url.url; }
    void setUrl(const QUrl &url);
    bool isLocal() const { return m_url.kind == WebUrlType::Kind::local; }
    void setLocal(bool local);

    void receiveJSONMessage(const QVariantMap &message) override;
    void receiveTextMessage(const QString &message) override;

    // Where the lines go; standard output by default.
    void setOutput(Output output) { m_output = std::move(output); }
    void write(const QString &line) const;

signals:
    void urlChanged();

private:
    WebUrlType m_url;
    Output m_output;
};
