/*
 * Loads one address at a time into an embedded page and turns the page's signals into properties
 * for QML. loadURL checks the text, hands it to the page and starts the time limit;
 * loadingChanged, the limit and loadURL itself go through setLoading, which signals real changes
 * only. A successful finish asks for the HTML, which arrives later under the request number kept
 * in m_htmlRequest.
 */
#include "WebViewModel.h"

WebViewModel::WebViewModel(QObject *parent)
    : QObject(parent)
{
    m_page.setJavaScriptEnabled(true); // article pages need their scripts to show
    m_timeLimit.setSingleShot(true);
    m_timeLimit.setInterval(loadTimeLimitMs);
    // A first load that never finishes stops counting as loading; nothing else is said.
    connect(&m_timeLimit, &QTimer::timeout, this, [this] { setLoading(false); });
    connect(&m_page, &WebPage::urlChanged, this, &WebViewModel::urlChanged);
    connect(&m_page, &WebPage::loadingChanged, this, [this] { setLoading(m_page.isLoading()); });
    connect(&m_page, &WebPage::loadFinished, this, [this](bool ok) {
        m_timeLimit.stop();
        if (ok)
            m_htmlRequest = m_page.requestOuterHtml();
    });
    // An answer for an earlier page carries an older number and is dropped; it would otherwise
    // replace the newer text.
    connect(&m_page, &WebPage::outerHtmlReady, this, [this](int request, const QString &html) {
        if (request != m_htmlRequest)
            return;
        m_outerHTML = html;
        emit outerHTMLChanged();
    });
    connect(&m_page, &WebPage::outerHtmlFailed, this, [this](int request) {
        if (request != m_htmlRequest)
            return;
        m_outerHTML.reset();
        emit outerHTMLChanged();
    });
}

void WebViewModel::setUrlString(const QString &text)
{
    if (text == m_urlString)
        return;
    m_urlString = text;
    emit urlStringChanged();
}

void WebViewModel::loadURL()
{
    const QUrl url(m_urlString, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"https" && url.scheme() != u"http") || url.host().isEmpty())
        return;
    m_page.load(url);
    setLoading(true);
    m_timeLimit.start();
}

void WebViewModel::setLoading(bool loading)
{
    if (loading == m_isLoading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}
