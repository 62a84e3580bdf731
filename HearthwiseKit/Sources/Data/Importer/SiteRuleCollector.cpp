/*
 * Runs the XPath rules of a site or a recipe card over a parsed page and gathers what they select
 * into a raw draft. A site's rule is evaluated once from the document root. Card rules are tried
 * in order: the card's marker is checked against the page's classes before its paths are run, and
 * the first card that gives something usable ends the search. An empty path means that its field
 * is not read.
 */
#include "Data/Importer/SiteRuleCollector.h"

#include "Data/Importer/DurationParser.h"
#include "Data/Importer/HtmlDocument.h"
#include "Data/Importer/PageClasses.h"
#include "Data/Importer/TextNormalizer.h"

namespace {

using Node = HtmlDocument::Node;

// Each node a rule selects holds one line, or several split by <br>.
QStringList linesAt(const QList<Node> &nodes)
{
    QStringList lines;
    for (const Node &node : nodes)
        lines += TextNormalizer::splitLines(node.textWithLineBreaksOnly());
    return lines;
}

// Paths of a host's rule are absolute; a card's are relative to the card.
// Either way they are evaluated from `context`.
QString firstText(const Node &context, const QString &xpath)
{
    if (xpath.isEmpty())
        return {};
    // Blank matches are passed over, so an empty element in front does not hide the text of a
    // later one.
    for (const Node &node : context.select(xpath)) {
        const QString text = TextNormalizer::clean(node.text());
        if (!text.isEmpty())
            return text;
    }
    return {};
}

[[nodiscard]] std::optional<int> durationAt(const Node &context, const QString &xpath)
{
    return DurationParser::seconds(firstText(context, xpath));
}

QList<RecipeDraft::IngredientGroup> groupsAt(const Node &context, const SiteRules::Rule &rule)
{
    QList<RecipeDraft::IngredientGroup> groups;
    // Without both paths there are no groups, and collectFrom then falls back to the flat
    // ingredient path.
    if (rule.group.isEmpty() || rule.groupItems.isEmpty())
        return groups;
    for (const Node &group : context.select(rule.group)) {
        RecipeDraft::IngredientGroup entry;
        if (!rule.groupTitle.isEmpty()) {
            // Title and items are looked up from the group's own node. A relative path such as
            // ".//li" stays inside the group, whereas "//li" would select from the whole page for
            // each group.
            const QList<Node> titles = group.select(rule.groupTitle);
            if (!titles.isEmpty())
                entry.title = TextNormalizer::clean(titles.first().text());
        }
        entry.lines = linesAt(group.select(rule.groupItems));
        // A group without lines is dropped even if it has a title.
        if (!entry.lines.isEmpty())
            groups.append(entry);
    }
    return groups;
}

RecipeDraft collectFrom(const Node &context, const SiteRules::Rule &rule)
{
    RecipeDraft draft;
    draft.name = firstText(context, rule.name);
    draft.summary = firstText(context, rule.summary);
    draft.yield = firstText(context, rule.yield);
    draft.preparationTime = durationAt(context, rule.preparationTime);
    draft.cookingTime = durationAt(context, rule.cookingTime);
    draft.totalTime = durationAt(context, rule.totalTime);
    draft.ingredientGroups = groupsAt(context, rule);
    if (draft.ingredientGroups.isEmpty() && !rule.ingredients.isEmpty()) {
        const QStringList lines = linesAt(context.select(rule.ingredients));
        if (!lines.isEmpty())
            draft.ingredientGroups.append({QString(), lines});
    }
    if (!rule.steps.isEmpty()) {
        // Kept to recognise headings in the joined selection below; a node that both paths select
        // counts as a heading.
        const QList<Node> headings = rule.stepSections.isEmpty() ? QList<Node>() : context.select(rule.stepSections);
        // One union, such as "//li | //h3", selects steps and headings together. Two separate
        // selections would lose which steps stand under which heading.
        const QString both = rule.stepSections.isEmpty() ? rule.steps : rule.steps + QStringLiteral(" | ") + rule.stepSections;
        for (const Node &node : context.select(both)) {
            for (const QString &line : linesAt({node}))
                draft.steps.append({line, headings.contains(node), {}});
        }
    }
    // Every candidate: lazy-loading pages put a placeholder first, which the
    // normaliser drops as no web address.
    if (!rule.image.isEmpty()) {
        for (const Node &node : context.select(rule.image)) {
            // The node's text is taken as the address, so the path has to select the address
            // itself, for example the attribute in "//img/@src".
            const QString image = TextNormalizer::clean(node.text());
            if (!image.isEmpty())
                draft.images.append({image, 0, 0});
        }
    }
    return draft;
}

} // namespace

namespace SiteRuleCollector {

RecipeDraft collect(const HtmlDocument &document, const SiteRules::Rule &rule)
{
    return collectFrom(document.root(), rule);
}

std::optional<RecipeDraft> collectCard(const HtmlDocument &document, const QList<SiteRules::Rule> &cards,
    const PageClasses &classes)
{
    for (const SiteRules::Rule &card : cards) {
        if (card.card.isEmpty() || !classes.containsPrefix(card.marker))
            continue;
        for (const Node &root : document.select(card.card)) {
            RecipeDraft draft = collectFrom(root, card);
            // A name or picture alone does not make a card count, so the search goes on to the
            // next match and then to the next rule.
            if (draft.hasIngredients() || !draft.steps.isEmpty())
                return draft;
        }
    }
    return std::nullopt;
}

QList<RecipeDraft::IngredientGroup> cardGroups(const HtmlDocument &document,
    const QList<SiteRules::Rule> &cards, const PageClasses &classes)
{
    for (const SiteRules::Rule &card : cards) {
        if (card.group.isEmpty() || !classes.containsPrefix(card.marker))
            continue;
        // Group markup is read wherever it stands: pages that trim the
        // card's wrapper keep its groups.
        QList<Node> roots = card.card.isEmpty() ? QList<Node>() : document.select(card.card);
        // The whole document stands in only when no wrapper is found. With a wrapper present,
        // groups are searched from it, and if it has none the next card rule is tried.
        if (roots.isEmpty())
            roots.append(document.root());
        for (const Node &root : roots) {
            QList<RecipeDraft::IngredientGroup> groups = groupsAt(root, card);
            if (!groups.isEmpty())
                return groups;
        }
    }
    return {};
}

} // namespace SiteRuleCollector
