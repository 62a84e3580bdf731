/*
 * Passes the outcome of a page load to the completion given with it, then stops listening to the
 * page.
 */
#include "Sharing/WebViewLoader.h"

#include <QWebEnginePage>

WebViewLoader::WebViewLoader(QObject *parent)
    : QObject(parent)
{
}

void WebViewLoader::load(QWebEnginePage &page, const QUrl &url, Completion completion)
{
    disconnect(m_connection);
    m_continuation = std::move(completion);
    m_connection = connect(&page, &QWebEnginePage::loadFinished, this, &WebViewLoader::finished);
    page.load(url);
}

void WebViewLoader::finished(bool ok)
{
    if (!m_continuation)
        return;
    // Emptied before the call, so the completion may itself start another load without its new
    // continuation being wiped afterwards.
    Completion continuation = std::move(m_continuation);
    m_continuation = nullptr;
    disconnect(m_connection);
    // The engine says only that the load failed, before or after it started.
    continuation(ok ? std::nullopt : std::optional<QString>(QStringLiteral("The web view could not load the page")));
}
