/*
 * Formats and strictly parses the address of a stored object, so that what url() writes for a
 * letters-only entity name and a positive key is what parse() accepts.
 */
#include "ObjectUri.h"

#include <QRegularExpression>

QUrl ObjectUri::url() const
{
    return QUrl(QStringLiteral("x-coredata://%1/%2/p%3").arg(storeIdentifier, entityName, QString::number(primaryKey)));
}

std::optional<ObjectUri> ObjectUri::parse(const QUrl &url)
{
    // At most 18 digits always fit a qint64, so toLongLong() below cannot overflow; p0 and p007
    // are refused.
    static const QRegularExpression path(QStringLiteral("^/([A-Za-z]+)/p([1-9][0-9]{0,17})$"));
    if (url.scheme() != QLatin1String("x-coredata") || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    const auto match = path.match(url.path());
    if (!match.hasMatch())
        return std::nullopt;
    return ObjectUri{url.host(), match.captured(1), match.captured(2).toLongLong()};
}
