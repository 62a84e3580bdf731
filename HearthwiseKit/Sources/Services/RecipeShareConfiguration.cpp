/*
 * Reads both base addresses once, at construction, and drops one that fails the rule that share
 * links from the service must also pass.
 */
#include "Services/RecipeShareConfiguration.h"

#include "Environment/AppEnvironment.h"

RecipeShareConfiguration::RecipeShareConfiguration(const Bundle &bundle)
    : RecipeShareConfiguration(bundle, AppEnvironment::configuration().isTesting())
{
}

// The flag has to be set before the addresses, because readURL consults it through isAcceptable;
// the declaration order in the class ensures this.
RecipeShareConfiguration::RecipeShareConfiguration(const Bundle &bundle, bool allowPlainHttp)
    : m_allowPlainHttp(allowPlainHttp)
    , m_apiBaseURL(readURL(bundle, QStringLiteral("RecipeShareAPIBaseURL")))
    , m_publicBaseURL(readURL(bundle, QStringLiteral("RecipeSharePublicBaseURL")))
{
}

bool RecipeShareConfiguration::isAcceptable(const QUrl &url) const
{
    // Text such as "shares" parses as a valid relative address, so the host is checked too.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    return url.scheme() == u"https" || (m_allowPlainHttp && url.scheme() == u"http");
}

std::optional<QUrl> RecipeShareConfiguration::readURL(const Bundle &bundle, const QString &key) const
{
    const std::optional<QString> text = bundle.infoValue(key);
    if (!text)
        return std::nullopt;
    const QUrl url(*text, QUrl::StrictMode);
    if (!isAcceptable(url))
        return std::nullopt;
    return url;
}
