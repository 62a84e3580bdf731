#pragma once

#include "Data/Importer/RecipeDraft.h"
#include "Data/Importer/SiteRules.h"

#include <QList>

class HtmlDocument;

// Reads a recipe out of a page's markup by one site's XPath rules, and the
// ingredient groups of recipe-card plugins.
namespace SiteRuleCollector {

RecipeDraft collect(const HtmlDocument &document, const SiteRules::Rule &rule);
// The titled ingredient groups of the first recipe-card rule that matches.
QList<RecipeDraft::IngredientGroup> cardGroups(const HtmlDocument &document,
    const QList<SiteRules::Rule> &cards);

} // namespace SiteRuleCollector
