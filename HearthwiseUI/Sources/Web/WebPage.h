#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The web content a screen's view model owns and a `WebView` shows. The model
// loads and queries it; the view only hosts it and reports back what the engine
// did. Without a view the page keeps its last request and hands it to the view
// that attaches, so a model can be driven (and tested) with no engine at all.
class WebPage : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QUrl url READ url NOTIFY urlChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)
    Q_PROPERTY(int loadProgress READ loadProgress NOTIFY loadProgressChanged)
    Q_PROPERTY(bool javaScriptEnabled READ javaScriptEnabled WRITE setJavaScriptEnabled NOTIFY javaScriptEnabledChanged)
    Q_PROPERTY(bool hosted READ isHosted NOTIFY hostedChanged)

public:
    explicit WebPage(QObject *parent = nullptr);

    QUrl url() const { return m_url; }
    QString title() const { return m_title; }
    bool isLoading() const { return m_loading; }
    int loadProgress() const { return m_progress; }
    bool javaScriptEnabled() const { return m_javaScriptEnabled; }
    void setJavaScriptEnabled(bool enabled);
    bool isHosted() const { return m_hosts > 0; }

    // Loads a web page. Only http and https are opened; any other scheme fails
    // the load at once (loadFinished(false)).
    Q_INVOKABLE void load(const QUrl &url);
    // Shows our own HTML; `baseUrl` resolves its relative links.
    Q_INVOKABLE void loadHtml(const QString &html, const QUrl &baseUrl = QUrl());
    // Asks for the document's outer HTML; the answer comes as outerHtmlReady or
    // outerHtmlFailed with the returned request number.
    Q_INVOKABLE int requestOuterHtml();

    // Called by the view that hosts the page.
    Q_INVOKABLE void attachHost();
    Q_INVOKABLE void detachHost();
    Q_INVOKABLE void reportLoadStarted(const QUrl &url);
    Q_INVOKABLE void reportLoadFinished(bool ok, const QUrl &url);
    Q_INVOKABLE void reportProgress(int percent);
    Q_INVOKABLE void reportTitle(const QString &title);
    Q_INVOKABLE void reportOuterHtml(int request, const QVariant &html);

signals:
    void urlChanged();
    void titleChanged();
    void loadingChanged();
    void loadProgressChanged();
    void javaScriptEnabledChanged();
    void hostedChanged();
    void loadFinished(bool ok);
    void outerHtmlReady(int request, const QString &html);
    void outerHtmlFailed(int request);

    // To the hosting view.
    void urlLoadRequested(const QUrl &url);
    void htmlLoadRequested(const QString &html, const QUrl &baseUrl);
    void outerHtmlRequested(int request);

private:
    struct Request {
        QUrl url;
        QString html;
        QUrl baseUrl;
        bool isHtml = false;
    };

    void send(const Request &request);
    void setLoading(bool loading);

    std::optional<Request> m_last;
    QUrl m_url;
    QString m_title;
    bool m_loading = false;
    int m_progress = 0;
    bool m_javaScriptEnabled = false;
    int m_hosts = 0;
    int m_nextRequest = 1;
};
