/*
 * Keeps the state of a web page and passes messages between a model and the view that hosts it.
 * Loads go through send(), which remembers the request and signals it to a host if there is one;
 * the view answers through the report functions, which update the properties and emit their change
 * signals only when a value differs.
 */
#include "Web/WebPage.h"

#include <QVariant>

WebPage::WebPage(QObject *parent)
    : QObject(parent)
{
}

void WebPage::setJavaScriptEnabled(bool enabled)
{
    if (enabled == m_javaScriptEnabled)
        return;
    m_javaScriptEnabled = enabled;
    emit javaScriptEnabledChanged();
}

void WebPage::load(const QUrl &url)
{
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // A refused address never reaches send(), so m_last keeps the earlier request and a view
        // attached later is given that one.
        qWarning("WebPage: refusing to load %s: only http and https pages are opened",
                 qPrintable(url.toDisplayString()));
        emit loadFinished(false);
        return;
    }
    send(Request{url, {}, {}, false});
}

void WebPage::loadHtml(const QString &html, const QUrl &baseUrl)
{
    send(Request{{}, html, baseUrl, true});
}

int WebPage::requestOuterHtml()
{
    const int request = m_nextRequest++;
    // Without a host the failure is emitted before this function returns, so listeners hear the
    // number before the caller has it.
    if (isHosted())
        emit outerHtmlRequested(request);
    else
        emit outerHtmlFailed(request);
    return request;
}

void WebPage::send(const Request &request)
{
    m_last = request;
    if (!isHosted())
        return;
    if (request.isHtml)
        emit htmlLoadRequested(request.html, request.baseUrl);
    else
        emit urlLoadRequested(request.url);
}

void WebPage::attachHost()
{
    // Counted before send(), which emits nothing while the count is zero.
    ++m_hosts;
    if (m_hosts == 1)
        emit hostedChanged();
    // A newly attached view starts empty: give it what the page holds.
    if (m_last)
        send(*m_last);
}

void WebPage::detachHost()
{
    if (m_hosts == 0)
        return;
    --m_hosts;
    if (m_hosts == 0) {
        // With the last view gone nobody is left to report the end of a running load, so loading
        // is cleared here.
        setLoading(false);
        emit hostedChanged();
    }
}

void WebPage::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void WebPage::reportLoadStarted(const QUrl &url)
{
    if (url != m_url) {
        m_url = url;
        emit urlChanged();
    }
    setLoading(true);
}

void WebPage::reportLoadFinished(bool ok, const QUrl &url)
{
    // A redirect can change the address between start and finish, so it is compared again.
    if (url != m_url) {
        m_url = url;
        emit urlChanged();
    }
    setLoading(false);
    emit loadFinished(ok);
}

void WebPage::reportProgress(int percent)
{
    // A report of 120 counts as 100, and a second 100 after it emits nothing.
    percent = qBound(0, percent, 100);
    if (percent == m_progress)
        return;
    m_progress = percent;
    emit loadProgressChanged();
}

void WebPage::reportTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}

void WebPage::reportOuterHtml(int request, const QVariant &html)
{
    // The engine answers a script that did not return text (a page without a
    // document element, a crashed renderer) with a non-string value.
    if (html.typeId() == QMetaType::QString)
        emit outerHtmlReady(request, html.toString());
    else
        emit outerHtmlFailed(request);
}
