/*
 * Answers requests for a single address of a private URL scheme with HTML kept in memory. The
 * scheme must be registered before the engine starts; a handler is then installed on a profile,
 * and the engine calls requestStarted() for the loads of that scheme.
 */
#include "Web/InMemoryPageHandler.h"

#include <QBuffer>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

QByteArray InMemoryPageHandler::scheme()
{
    return QByteArrayLiteral("savoro-page");
}

void InMemoryPageHandler::registerScheme()
{
    QWebEngineUrlScheme page(scheme());
    page.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Local to the app and never reachable from web content; secure, so that nothing
    // on the page is treated as mixed content.
    page.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme);
    QWebEngineUrlScheme::registerScheme(page);
}

InMemoryPageHandler::InMemoryPageHandler(const QByteArray &html, QObject *parent)
    : QWebEngineUrlSchemeHandler(parent), m_html(html)
{
}

QUrl InMemoryPageHandler::url() const
{
    return QUrl(QString::fromLatin1(scheme() + ":page.html"));
}

void InMemoryPageHandler::install(QWebEngineProfile &profile)
{
    profile.installUrlSchemeHandler(scheme(), this);
}

void InMemoryPageHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    if (job->requestUrl() != url() || job->requestMethod() != QByteArrayLiteral("GET")) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The job owns the buffer, which therefore stays readable while the engine takes the reply and
    // goes away with the job. setData() has no effect on an open buffer, so it comes before
    // open().
    auto *body = new QBuffer(job);
    body->setData(m_html);
    body->open(QIODevice::ReadOnly);
    job->reply(QByteArrayLiteral("text/html;charset=utf-8"), body);
}
