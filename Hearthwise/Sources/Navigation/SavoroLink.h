#pragma once

#include <QList>
#include <QString>

#include <optional>

// A "savoro" link read from its raw text. QUrl would lower-case the scheme and the
// host and normalise the query, while links compare both case-sensitively
// ("savoro://newRecipe" is a host, "SAVORO://..." is not a link of ours).
//
//   savoro://newRecipe                    the editor for a new recipe
//   savoro://profile                      the profile
//   savoro://recipe?tab=all&recipeID=<UUID>&recipeStep=<n>   and the other keys
//
// Query items are split at "&" and their first "="; names and values are
// percent-decoded; an item without "=" has no value.
class SavoroLink
{
public:
    enum class Host { newRecipe, profile, recipe };

    // Absent for another scheme, a text that is no URL, or an unknown host.
    [[nodiscard]] static std::optional<SavoroLink> parse(const QString &rawText);

    Host host() const { return m_host; }
    // The value of the first item named exactly `key`; absent when there is no such
    // item or it has no value.
    [[nodiscard]] std::optional<QString> queryValue(const QString &key) const;

    // "recipeStep" as people count steps: a decimal integer of at least 1 with an
    // optional "+"; absent for anything else (0, negatives, words, overflow).
    [[nodiscard]] static std::optional<qint64> stepNumber(const QString &text);

private:
    Host m_host = Host::recipe;
    QList<std::pair<QString, std::optional<QString>>> m_query;
};
