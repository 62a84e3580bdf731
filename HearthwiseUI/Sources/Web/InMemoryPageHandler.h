#pragma once

#include <QByteArray>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

class QWebEngineProfile;

// Serves one HTML document held in memory to the pages of a profile, under the app's
// own "savoro-page" scheme. Loading our own HTML by a data: URL (what setHtml does) is
// cut off at 2 MB, and a share page with step photos is often larger; this loads it
// whole without writing it anywhere. Any other address of the scheme is not found.
class InMemoryPageHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
public:
    // The scheme's name; WebEngineStartup::prepare() registers it.
    static QByteArray scheme();
    // Registers the scheme with the engine; must run before any engine object exists.
    static void registerScheme();

    InMemoryPageHandler(const QByteArray &html, QObject *parent = nullptr);

    // The address that answers the document.
    QUrl url() const;
    // Serves the document to the profile's pages.
    void install(QWebEngineProfile &profile);

    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    QByteArray m_html;
};
