#include "Data/Importer/MicrodataCollector.h"

#include "Data/Importer/DurationParser.h"
#include "Data/Importer/HtmlDocument.h"
#include "Data/Importer/TextNormalizer.h"

#include <QList>
#include <QPair>

namespace {

using Node = HtmlDocument::Node;
using Properties = QList<QPair<QString, Node>>;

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

void collectProperties(const Node &scope, Properties &properties, int depth)
{
    if (depth > maxDepth)
        return;
    for (const Node &child : scope.childElements()) {
        const QStringList names = child.attribute("itemprop").split(u' ', Qt::SkipEmptyParts);
        for (const QString &name : names)
            properties.append({name, child});
        if (!child.hasAttribute("itemscope"))
            collectProperties(child, properties, depth + 1);
    }
}

Properties propertiesOf(const Node &scope)
{
    Properties properties;
    collectProperties(scope, properties, 0);
    return properties;
}

// The value of a property element as microdata defines it by element.
QString valueOf(const Node &element)
{
    if (element.hasAttribute("content"))
        return element.attribute("content");
    const QString name = element.name();
    if (name == QLatin1String("a") || name == QLatin1String("link") || name == QLatin1String("area"))
        return element.attribute("href");
    if (name == QLatin1String("img") || name == QLatin1String("source") || name == QLatin1String("video")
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
    for (const Node &element : elementsOf(properties, name)) {
        const QString value = valueOf(element);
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
    return value.isEmpty() ? element.text() : value;
}

void appendSteps(const Properties &properties, RecipeDraft &draft)
{
    for (const Node &element : elementsOf(properties, QLatin1String("recipeInstructions"))) {
        if (element.hasAttribute("itemscope") && isOfType(element, QLatin1String("HowToSection"))) {
            const Properties section = propertiesOf(element);
            draft.steps.append({firstValue(section, QLatin1String("name")), true, {}});
            for (const Node &step : elementsOf(section, QLatin1String("itemListElement"))) {
                for (const QString &line : TextNormalizer::splitLines(scopedValue(step, QLatin1String("text"))))
                    draft.steps.append({line, false, {}});
            }
            continue;
        }
        for (const QString &line : TextNormalizer::splitLines(scopedValue(element, QLatin1String("text"))))
            draft.steps.append({line, false, {}});
    }
}

void appendIngredients(const Properties &properties, RecipeDraft &draft)
{
    RecipeDraft::IngredientGroup group;
    for (const char *name : {"recipeIngredient", "ingredients"}) {
        for (const Node &element : elementsOf(properties, QLatin1String(name)))
            group.lines += TextNormalizer::splitLines(valueOf(element));
        if (!group.lines.isEmpty())
            break;
    }
    if (!group.lines.isEmpty())
        draft.ingredientGroups.append(group);
}

[[nodiscard]] std::optional<int> durationOf(const Properties &properties, const char *name)
{
    return DurationParser::seconds(TextNormalizer::clean(firstValue(properties, QLatin1String(name))));
}

RecipeDraft read(const Node &scope)
{
    const Properties properties = propertiesOf(scope);
    RecipeDraft draft;
    draft.name = firstValue(properties, QLatin1String("name"));
    draft.summary = firstValue(properties, QLatin1String("description"));
    draft.preparationTime = durationOf(properties, "prepTime");
    draft.cookingTime = durationOf(properties, "cookTime");
    draft.totalTime = durationOf(properties, "totalTime");
    draft.yield = firstValue(properties, QLatin1String("recipeYield"));
    appendIngredients(properties, draft);
    appendSteps(properties, draft);
    for (const Node &element : elementsOf(properties, QLatin1String("image"))) {
        const QString url = scopedValue(element, QLatin1String("url")).trimmed();
        if (!url.isEmpty())
            draft.images.append({url, element.attribute("width").toInt(), element.attribute("height").toInt()});
    }
    return draft;
}

} // namespace

namespace MicrodataCollector {

[[nodiscard]] std::optional<RecipeDraft> collect(const HtmlDocument &document)
{
    const QList<Node> scopes = document.select(QStringLiteral("//*[@itemscope][@itemtype]"));
    for (const Node &scope : scopes) {
        if (!isOfType(scope, QLatin1String("Recipe")))
            continue;
        RecipeDraft draft = read(scope);
        if (!draft.isEmpty())
            return draft;
    }
    return std::nullopt;
}

} // namespace MicrodataCollector
