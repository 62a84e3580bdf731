/*
 * Keeps the current page as UTF-8 and serves it through a scheme handler on the web profile. Page
 * and profile may arrive in either order, because both setters end in install(), which waits for a
 * profile.
 */
#include "ShareScreens/SharePagePreview.h"

#include "Web/InMemoryPageHandler.h"

#include <QQuickWebEngineProfile>

SharePagePreview::SharePagePreview(QObject *parent)
    : QObject(parent)
{
}

SharePagePreview::~SharePagePreview()
{
    if (m_profile && m_handler)
        m_profile->removeUrlSchemeHandler(m_handler);
}

void SharePagePreview::setProfile(QQuickWebEngineProfile *profile)
{
    if (m_profile == profile)
        return;
    if (m_profile && m_handler)
        m_profile->removeUrlSchemeHandler(m_handler);
    m_profile = profile;
    install();
    emit profileChanged();
}

QUrl SharePagePreview::url() const
{
    return InMemoryPageHandler(QByteArray()).url();
}

void SharePagePreview::setPage(const QString &html)
{
    m_page = html.toUtf8();
    install();
}

void SharePagePreview::install()
{
    if (!m_profile)
        return;
    // The handler serves one page: a new page gets a new handler.
    if (m_handler) {
        // The old handler goes first, since a profile accepts only one handler per scheme.
        m_profile->removeUrlSchemeHandler(m_handler);
        m_handler->deleteLater();
    }
    m_handler = new InMemoryPageHandler(m_page, this);
    m_profile->installUrlSchemeHandler(InMemoryPageHandler::scheme(), m_handler);
}
