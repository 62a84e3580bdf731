#pragma once

#include "Data/Importer/RecipeDraft.h"
#include "Data/Importer/SiteRules.h"

#include <QList>

#include <optional>

class HtmlDocument;
class PageClasses;

// Reads a recipe out of a page's markup by XPath rules: one site's, or those
// of the recipe-card plugins (which lay out a card the same way on every
// site that uses them).
namespace SiteRuleCollector {

RecipeDraft collect(const HtmlDocument &document, const SiteRules::Rule &rule);
// The recipe of the first recipe card on the page that holds ingredients or
// steps, tried in the order of `cards`.
[[nodiscard]] std::optional<RecipeDraft> collectCard(const HtmlDocument &document, const QList<SiteRules::Rule> &cards,
    const PageClasses &classes);
// The titled ingredient groups of the first recipe-card rule that matches.
QList<RecipeDraft::IngredientGroup> cardGroups(const HtmlDocument &document,
    const QList<SiteRules::Rule> &cards, const PageClasses &classes);

} // namespace SiteRuleCollector
