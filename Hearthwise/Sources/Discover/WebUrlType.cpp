/*
 * Derives the folder a local page may read and the origin a page is compared by.
 */
#include "WebUrlType.h"

#include <QDir>
#include <QFileInfo>

QString WebUrlType::readableFolder() const
{
    if (kind != Kind::local || !url.isLocalFile())
        return {};
    const QString folder = QDir::cleanPath(QFileInfo(url.toLocalFile()).absolutePath());
    // The closing slash keeps a prefix test from taking "/a/website" for part of "/a/web".
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString WebUrlType::originOf(const QUrl &url)
{
    if (url.isLocalFile())
        return QStringLiteral("file://");
    const QString scheme = url.scheme().toLower();
    QString origin = scheme + QStringLiteral("://") + url.host().toLower();
    // Browsers leave default ports out of an origin, so 443 under https is dropped while 8443
    // stays.
    const int defaultPort = scheme == u"https" ? 443 : scheme == u"http" ? 80 : -1;
    if (url.port() != -1 && url.port() != defaultPort)
        origin += u':' + QString::number(url.port());
    return origin;
}
