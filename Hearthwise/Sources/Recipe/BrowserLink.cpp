/*
 * Passes a link to the desktop only after isOpenable() has accepted its scheme and host.
 */
#include "Recipe/BrowserLink.h"

#include <QDesktopServices>

bool BrowserLink::isOpenable(const QUrl &url)
{
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

bool BrowserLink::open(const QUrl &url) const
{
    return isOpenable(url) && QDesktopServices::openUrl(url);
}
