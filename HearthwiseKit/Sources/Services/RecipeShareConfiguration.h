#pragma once

#include "Foundation/Bundle.h"

#include <QUrl>

#include <optional>

// Where the recipe-sharing web service lives: the API base and the base of the
// public share pages, from the bundle's "RecipeShareAPIBaseURL" and
// "RecipeSharePublicBaseURL". An address that is missing or not https (plain http
// is accepted only in test configurations, for a local test service) is absent,
// and sharing then fails with a network failure.
class RecipeShareConfiguration
{
public:
    explicit RecipeShareConfiguration(const Bundle &bundle);
    RecipeShareConfiguration(const Bundle &bundle, bool allowPlainHttp);

    const std::optional<QUrl> &apiBaseURL() const { return m_apiBaseURL; }
    const std::optional<QUrl> &publicBaseURL() const { return m_publicBaseURL; }

    // https always; http too when plain http is allowed.
    bool isAcceptable(const QUrl &url) const;

private:
    [[nodiscard]] std::optional<QUrl> readURL(const Bundle &bundle, const QString &key) const;

    bool m_allowPlainHttp = false;
    std::optional<QUrl> m_apiBaseURL;
    std::optional<QUrl> m_publicBaseURL;
};
