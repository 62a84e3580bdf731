#include "Data/Importer/SiteRuleCollector.h"

#include "Data/Importer/DurationParser.h"
#include "Data/Importer/HtmlDocument.h"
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

QString firstText(const HtmlDocument &document, const QString &xpath)
{
    if (xpath.isEmpty())
        return {};
    for (const Node &node : document.select(xpath)) {
        const QString text = TextNormalizer::clean(node.text());
        if (!text.isEmpty())
            return text;
    }
    return {};
}

[[nodiscard]] std::optional<int> durationAt(const HtmlDocument &document, const QString &xpath)
{
    return DurationParser::seconds(firstText(document, xpath));
}

QList<RecipeDraft::IngredientGroup> groupsAt(const HtmlDocument &document, const SiteRules::Rule &rule)
{
    QList<RecipeDraft::IngredientGroup> groups;
    if (rule.group.isEmpty() || rule.groupItems.isEmpty())
        return groups;
    for (const Node &group : document.select(rule.group)) {
        RecipeDraft::IngredientGroup entry;
        if (!rule.groupTitle.isEmpty()) {
            const QList<Node> titles = group.select(rule.groupTitle);
            if (!titles.isEmpty())
                entry.title = TextNormalizer::clean(titles.first().text());
        }
        entry.lines = linesAt(group.select(rule.groupItems));
        if (!entry.lines.isEmpty())
            groups.append(entry);
    }
    return groups;
}

} // namespace

namespace SiteRuleCollector {

RecipeDraft collect(const HtmlDocument &document, const SiteRules::Rule &rule)
{
    RecipeDraft draft;
    draft.name = firstText(document, rule.name);
    draft.summary = firstText(document, rule.summary);
    draft.yield = firstText(document, rule.yield);
    draft.preparationTime = durationAt(document, rule.preparationTime);
    draft.cookingTime = durationAt(document, rule.cookingTime);
    draft.totalTime = durationAt(document, rule.totalTime);
    draft.ingredientGroups = groupsAt(document, rule);
    if (draft.ingredientGroups.isEmpty() && !rule.ingredients.isEmpty()) {
        const QStringList lines = linesAt(document.select(rule.ingredients));
        if (!lines.isEmpty())
            draft.ingredientGroups.append({QString(), lines});
    }
    if (!rule.steps.isEmpty()) {
        const QList<Node> headings = rule.stepSections.isEmpty() ? QList<Node>() : document.select(rule.stepSections);
        const QString both = rule.stepSections.isEmpty() ? rule.steps : rule.steps + QStringLiteral(" | ") + rule.stepSections;
        for (const Node &node : document.select(both)) {
            for (const QString &line : linesAt({node}))
                draft.steps.append({line, headings.contains(node), {}});
        }
    }
    const QString image = firstText(document, rule.image);
    if (!image.isEmpty())
        draft.images.append({image, 0, 0});
    return draft;
}

QList<RecipeDraft::IngredientGroup> cardGroups(const HtmlDocument &document,
    const QList<SiteRules::Rule> &cards)
{
    for (const SiteRules::Rule &card : cards) {
        QList<RecipeDraft::IngredientGroup> groups = groupsAt(document, card);
        if (!groups.isEmpty())
            return groups;
    }
    return {};
}

} // namespace SiteRuleCollector
