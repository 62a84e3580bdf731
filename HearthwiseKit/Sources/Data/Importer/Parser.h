#pragma once

#include "Data/Importer/ImportError.h"
#include "Data/Importer/RecipeDraft.h"
#include "Data/Importer/SiteRules.h"

#include <QByteArray>
#include <QUrl>

#include <variant>

class HtmlDocument;

// Reads the recipe of one web page, in stages that each can be tested alone:
//  1. parse the page once (HtmlDocument), or only the parts a complete
//     JSON-LD recipe needs (FastPageScan);
//  2. collect the recipe field by field, in order of trust: JSON-LD, the
//     "__NEXT_DATA__" page state, microdata (schema.org's and the older
//     data-vocabulary.org's), the hRecipe microformat, recipe-card markup; a
//     later source only fills what an earlier one left out; then a known
//     site's XPath rules, which replace what they find (a site has rules
//     because its data is poor); then, while the name, the ingredients or the
//     steps are missing, the generic reader of headings and lists (alone it
//     must find both parts, or the page is no recipe);
//  3. add the page's own picture and title, and the ingredient group titles
//     of recipe-card markup;
//  4. normalise texts, times and links (DraftNormalizer);
//  5. validate, saying why a result is no recipe.
class Parser
{
public:
    // No recipe could be read from the page; `reason` says why, for the log.
    class Error
    {
    public:
        explicit Error(QString reason) : m_reason(std::move(reason)) {}
        const QString &reason() const { return m_reason; }
        QString localizedDescription() const;

    private:
        QString m_reason;
    };

    using Result = std::variant<RecipeDraft, ImportError>;

    explicit Parser(const SiteRules &rules = SiteRules::bundled()) : m_rules(rules) {}

    // `encoding` is the server's character set, or empty to let the page say.
    // A page whose JSON-LD holds a complete recipe is read without its whole
    // tree (FastPageScan); the recipe is the one the full parse gives.
    Result parse(const QByteArray &html, const QUrl &pageUrl, const QByteArray &encoding = {}) const;
    // The same, always through the page's whole tree.
    Result parseFull(const QByteArray &html, const QUrl &pageUrl, const QByteArray &encoding = {}) const;
    // The same, only when the page can be read without its whole tree.
    [[nodiscard]] std::optional<RecipeDraft> parseFast(const QByteArray &html, const QUrl &pageUrl,
        const QByteArray &encoding = {}) const;
    Result parse(const HtmlDocument &document, const QUrl &pageUrl) const;

    // Stage 2 and 3 alone: the raw draft, or nothing when no source has a recipe.
    [[nodiscard]] std::optional<RecipeDraft> collect(const HtmlDocument &document, const QUrl &pageUrl) const;
    // Stage 5: why `draft` is not a recipe, or nothing when it is one.
    [[nodiscard]] static std::optional<QString> rejection(const RecipeDraft &draft);

private:
    const SiteRules &m_rules;
};
