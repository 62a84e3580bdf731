/*
 * Reads a recipe from a page's microdata attributes. Each Recipe scope is flattened into a list of
 * property names and their elements, with the targets of itemref last, and the fields of the draft
 * are looked up in that list by name, older names serving as fallbacks. An element becomes text
 * only at lookup, because a nested scope such as a step or a picture has a property list of its
 * own. Sections and lists of steps are walked recursively into one flat list. All Recipe scopes
 * are read and scored, and the fullest draft is returned.
 */
#include "Data/Importer/MicrodataCollector.h"

#include "Data/Importer/DurationParser.h"
#include "Data/Importer/HtmlDocument.h"
#include "Data/Importer/TextNormalizer.h"

#include <QList>
#include <QPair>

namespace {

using Node = HtmlDocument::Node;
using Properties = QList<QPair<QString, Node>>;

// Bounds the recursion of collectProperties on deeply nested markup; properties below that depth
// are left out.
constexpr int maxDepth = 200;

bool isOfType(const Node &element, QLatin1String type)
{
    const QStringList types = element.attribute("itemtype").split(u' ', Qt::SkipEmptyParts);
    for (const QString &entry : types) {
        const QString bare = entry.section(u'/', -1);
        if (bare.compare(type, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Adds the properties below `scope` in the order they are met, parents before their children. An
// element with two names in its itemprop is added once under each.
void collectProperties(const Node &scope, Properties &properties, int depth)
{
    if (depth > maxDepth)
        return;
    for (const Node &child : scope.childElements()) {
        const QStringList names = child.attribute("itemprop").split(u' ', Qt::SkipEmptyParts);
        for (const QString &name : names)
            properties.append({name, child});
        // A child with its own itemscope is a property of this scope, but what lies inside it
        // belongs to the child. Descending here would give the recipe the name of its author or of
        // a step.
        if (!child.hasAttribute("itemscope"))
            collectProperties(child, properties, depth + 1);
    }
}

// An id as an XPath string literal; an id holding both kinds of quote
// names no element we look up.
QString xpathLiteral(const QString &text)
{
    // XPath 1.0 has no escape inside a literal, so the quote that the text does not contain has to
    // enclose it: it's becomes "it's".
    if (!text.contains(u'\''))
        return u'\'' + text + u'\'';
    if (!text.contains(u'"'))
        return u'"' + text + u'"';
    return {};
}

// The scope's own properties, and those of the elements its `itemref` names
// (markup that keeps part of an item elsewhere on the page).
Properties propertiesOf(const Node &scope)
{
    Properties properties;
    collectProperties(scope, properties, 0);
    const QStringList references = scope.attribute("itemref").split(u' ', Qt::SkipEmptyParts);
    // At most 16 references are followed, each costing a search of the whole document.
    for (const QString &id : references.mid(0, 16)) {
        const QString literal = xpathLiteral(id);
        if (literal.isEmpty())
            continue;
        // The path starts at the document's root, not at the scope, since the target may be
        // anywhere; [1] keeps the first element when an id is repeated.
        for (const Node &element : scope.select(QStringLiteral("(//*[@id=%1])[1]").arg(literal))) {
            // A scope that refers to itself would otherwise have its properties added twice.
            if (element == scope)
                continue;
            const QStringList names = element.attribute("itemprop").split(u' ', Qt::SkipEmptyParts);
            for (const QString &name : names)
                properties.append({name, element});
            // The target's own names were added above, as collectProperties looks only at
            // children.
            if (!element.hasAttribute("itemscope"))
                collectProperties(element, properties, 1);
        }
    }
    return properties;
}

// The value of a property element as microdata defines it by element.
QString valueOf(const Node &element)
{
    // An explicit content attribute wins over the rules by element, even when it is empty.
    if (element.hasAttribute("content"))
        return element.attribute("content");
    const QString name = element.name();
    if (name == QLatin1String("a") || name == QLatin1String("link") || name == QLatin1String("area"))
        return element.attribute("href");
    if (name == QLatin1String("img")) {
        // Lazy-loading pages put a placeholder in `src` and the picture aside.
        const QString src = element.attribute("src");
        // A "data:" address counts as a placeholder, so the first lazy-loading attribute present
        // is taken; without one, `src` is returned as it is.
        if (src.isEmpty() || src.startsWith(QLatin1String("data:"))) {
            for (const char *lazy : {"data-src", "data-lazy-src", "data-original"}) {
                if (element.hasAttribute(lazy))
                    return element.attribute(lazy);
            }
        }
        return src;
    }
    if (name == QLatin1String("source") || name == QLatin1String("video")
        || name == QLatin1String("iframe") || name == QLatin1String("embed"))
        return element.attribute("src");
    if (name == QLatin1String("time") && element.hasAttribute("datetime"))
        return element.attribute("datetime");
    if ((name == QLatin1String("data") || name == QLatin1String("meter")) && element.hasAttribute("value"))
        return element.attribute("value");
    return element.text();
}

QList<Node> elementsOf(const Properties &properties, QLatin1String name)
{
    QList<Node> elements;
    for (const auto &property : properties) {
        if (property.first == name)
            elements.append(property.second);
    }
    return elements;
}

QString firstValue(const Properties &properties, QLatin1String name)
{
    // Blank values are skipped, so an empty element does not hide a filled one of the same name.
    // The value is returned untrimmed.
    for (const Node &element : elementsOf(properties, name)) {
        const QString value = valueOf(element);
        if (!value.trimmed().isEmpty())
            return value;
    }
    return {};
}

// The first of several names (schema.org's, then the older vocabulary's).
QString firstValue(const Properties &properties, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        const QString value = firstValue(properties, QLatin1String(name));
        if (!value.trimmed().isEmpty())
            return value;
    }
    return {};
}

// An itemscope value (HowToStep, ImageObject) reads as its own `text`/`url`.
QString scopedValue(const Node &element, QLatin1String inner)
{
    if (!element.hasAttribute("itemscope"))
        return valueOf(element);
    const QString value = firstValue(propertiesOf(element), inner);
    // A scope without the inner property still has its visible text, as in a HowToStep that holds
    // its instruction directly.
    return value.isEmpty() ? element.text() : value;
}

void appendLines(const QString &text, RecipeDraft &draft)
{
    for (const QString &line : TextNormalizer::splitLines(text))
        draft.steps.append({line, false, {}});
}

// Declared ahead because lists and their elements call each other.
void appendStepScope(const Node &scope, RecipeDraft &draft, int depth);

// The steps of a HowToSection or ItemList: a heading, then its elements.
void appendStepList(const Node &scope, RecipeDraft &draft, int depth)
{
    const Properties list = propertiesOf(scope);
    if (isOfType(scope, QLatin1String("HowToSection")))
        draft.steps.append({firstValue(list, QLatin1String("name")), true, {}});
    // Elements named itemListElement come before those named step, wherever they stand on the
    // page.
    QList<Node> items = elementsOf(list, QLatin1String("itemListElement"));
    items += elementsOf(list, QLatin1String("step"));
    for (const Node &item : std::as_const(items))
        appendStepScope(item, draft, depth + 1);
}

void appendStepScope(const Node &scope, RecipeDraft &draft, int depth)
{
    // An itemref can lead from a list back to an element that contains it, so the nesting need not
    // end by itself; this limit stops it.
    if (depth > 8)
        return;
    if (scope.hasAttribute("itemscope")
        && (isOfType(scope, QLatin1String("HowToSection")) || isOfType(scope, QLatin1String("ItemList")))) {
        appendStepList(scope, draft, depth);
        return;
    }
    appendLines(scopedValue(scope, QLatin1String("text")), draft);
}

// A container without a scope of its own: its steps are the HowToStep scopes
// inside it, else its lines (list items and paragraphs end lines).
void appendContainer(const Node &container, RecipeDraft &draft)
{
    QList<Node> scopes;
    // Searches all descendants, because the step scopes may lack an itemprop or sit in plain
    // markup.
    for (const Node &inner : container.select(QStringLiteral(".//*[@itemscope][@itemtype]"))) {
        if (isOfType(inner, QLatin1String("HowToStep")) || isOfType(inner, QLatin1String("HowToSection")))
            scopes.append(inner);
    }
    QList<Node> outermost;
    for (const Node &scope : std::as_const(scopes)) {
        bool nested = false;
        // Climbs from the scope to the container, looking for another collected scope on the way.
        // For a HowToSection with three HowToStep scopes only the section is kept; it reads its
        // own steps, which would otherwise appear twice.
        for (Node above = scope.parent(); !above.isNull() && !(above == container); above = above.parent())
            nested = nested || scopes.contains(above);
        if (!nested)
            outermost.append(scope);
    }
    for (const Node &scope : std::as_const(outermost))
        appendStepScope(scope, draft, 1);
    if (outermost.isEmpty())
        appendLines(valueOf(container), draft);
}

void appendSteps(const Properties &properties, RecipeDraft &draft)
{
    // schema.org's name first; the older vocabulary's "instructions"; loose
    // HowToStep properties of the recipe last.
    for (const char *name : {"recipeInstructions", "instructions", "step"}) {
        for (const Node &element : elementsOf(properties, QLatin1String(name))) {
            if (element.hasAttribute("itemscope"))
                appendStepScope(element, draft, 0);
            else
                appendContainer(element, draft);
        }
        // Stops at the first name that gave steps, so instructions marked under both the new and
        // the old name are not read twice. This relies on the draft coming in without steps.
        if (!draft.steps.isEmpty())
            return;
    }
}

// Pages that mark only the ingredient's name ("4 cl <span
// itemprop=recipeIngredient>Tequila</span>") keep the amount beside it in the
// same list item; the line is the item's whole text then.
QString ingredientValue(const Node &element)
{
    const QString value = valueOf(element);
    // A list item is already the whole line, and a content attribute states the value outright, so
    // neither is widened.
    if (element.name() == QLatin1String("li") || element.hasAttribute("content"))
        return value;
    Node item = element.parent();
    // Starts at the parent and climbs at most four more levels, so the list item may be up to five
    // levels above the element.
    for (int depth = 0; depth < 4 && !item.isNull() && item.name() != QLatin1String("li"); ++depth)
        item = item.parent();
    // The item must hold exactly one property, this element. With a second one, such as a separate
    // amount or another ingredient, its whole text would mix values.
    if (item.isNull() || item.name() != QLatin1String("li")
        || item.evaluate(QStringLiteral("count(.//*[@itemprop])")) != QLatin1String("1"))
        return value;
    const QString whole = TextNormalizer::clean(item.text());
    const QString own = TextNormalizer::clean(value);
    // For "4 cl Tequila" around "Tequila" the whole line is longer and contains the name, so it is
    // used; both sides are cleaned first so that spacing cannot spoil the comparison.
    return whole.size() > own.size() && whole.contains(own) ? whole : value;
}

void appendIngredients(const Properties &properties, RecipeDraft &draft)
{
    RecipeDraft::IngredientGroup group;
    for (const char *name : {"recipeIngredient", "ingredients", "ingredient"}) {
        for (const Node &element : elementsOf(properties, QLatin1String(name)))
            group.lines += TextNormalizer::splitLines(ingredientValue(element));
        // Only one vocabulary's lines are used, as a page may mark the same ingredients under
        // several names.
        if (!group.lines.isEmpty())
            break;
    }
    if (!group.lines.isEmpty())
        draft.ingredientGroups.append(group);
}

[[nodiscard]] std::optional<int> durationOf(const Properties &properties, std::initializer_list<const char *> names)
{
    // For a time element the value is its datetime attribute, such as "PT30M", before its visible
    // text.
    return DurationParser::seconds(TextNormalizer::clean(firstValue(properties, names)));
}

RecipeDraft read(const Node &scope)
{
    const Properties properties = propertiesOf(scope);
    RecipeDraft draft;
    draft.name = firstValue(properties, {"name"});
    draft.summary = firstValue(properties, {"description", "summary"});
    draft.preparationTime = durationOf(properties, {"prepTime"});
    draft.cookingTime = durationOf(properties, {"cookTime"});
    draft.totalTime = durationOf(properties, {"totalTime", "duration"});
    draft.yield = firstValue(properties, {"recipeYield", "yield"});
    appendIngredients(properties, draft);
    appendSteps(properties, draft);
    QList<Node> images = elementsOf(properties, QLatin1String("image"));
    images += elementsOf(properties, QLatin1String("photo"));
    for (const Node &element : std::as_const(images)) {
        const QString url = scopedValue(element, QLatin1String("url")).trimmed();
        // toInt gives 0 for a size that is not a plain number, such as "100%".
        if (!url.isEmpty())
            draft.images.append({url, element.attribute("width").toInt(), element.attribute("height").toInt()});
    }
    return draft;
}

} // namespace

namespace MicrodataCollector {

[[nodiscard]] std::optional<RecipeDraft> collect(const HtmlDocument &document)
{
    // Pages list other recipes as items too (a teaser with a name and a
    // picture); the page's own is the one with the most to it.
    const QList<Node> scopes = document.select(QStringLiteral("//*[@itemscope][@itemtype]"));
    std::optional<RecipeDraft> best;
    int bestScore = 0;
    for (const Node &scope : scopes) {
        if (!isOfType(scope, QLatin1String("Recipe")))
            continue;
        RecipeDraft draft = read(scope);
        if (draft.isEmpty())
            continue;
        // Ingredients and steps weigh 2 each and a name 1: a teaser with a name and a picture
        // scores 1, a nameless recipe with both lists 4.
        const int score = (draft.hasIngredients() ? 2 : 0) + (draft.steps.isEmpty() ? 0 : 2) + (draft.name.isEmpty() ? 0 : 1);
        // The first draft is taken even with a score of 0, and on a tie the earlier one stays.
        if (!best || score > bestScore) {
            best = std::move(draft);
            bestScore = score;
        }
    }
    return best;
}

} // namespace MicrodataCollector
