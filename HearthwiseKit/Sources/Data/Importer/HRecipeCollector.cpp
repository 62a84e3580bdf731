/*
 * Finds the elements that carry a recipe's root class and reads them in turn into a draft,
 * stopping at the first that yields ingredients or steps. Every field goes through the same lookup
 * by class, in the old or the new spelling, which leaves out what belongs to a recipe nested in
 * the root. Single-valued fields then take the first part with a non-empty value, while
 * ingredients and steps gather all their parts.
 */
#include "Data/Importer/HRecipeCollector.h"

#include "Data/Importer/DurationParser.h"
#include "Data/Importer/HtmlDocument.h"
#include "Data/Importer/TextNormalizer.h"

namespace {

using Node = HtmlDocument::Node;

// An XPath test for one whole class among several. The spaces around both sides keep "fn" from
// matching class="fnord", while class="title fn" becomes " title fn " and matches. The name goes
// between single quotes, so it must not contain one.
QString hasClass(const char *name)
{
    return QStringLiteral("contains(concat(' ', normalize-space(@class), ' '), ' %1 ')").arg(QLatin1String(name));
}

// The parts of `root` of one class, in either form's name ("fn" or
// "p-name"), leaving out those of a recipe nested inside it.
QList<Node> partsOf(const Node &root, const char *oldName, const char *newName)
{
    QList<Node> parts;
    const QList<Node> found = root.select(QStringLiteral(".//*[%1 or %2]").arg(hasClass(oldName), hasClass(newName)));
    for (const Node &part : found) {
        // A part belongs to the nearest recipe above it.
        Node above = part.parent();
        bool nested = false;
        // Climbs from the part towards `root`; a recipe class met on the way means the part is an
        // inner recipe's. `root` has such a class itself, so the climb must stop before testing
        // it. After 128 levels without a find, the part is kept.
        for (int depth = 0; depth < 128 && !above.isNull() && !(above == root); ++depth, above = above.parent()) {
            const QString classes = QLatin1Char(' ') + above.attribute("class").simplified() + QLatin1Char(' ');
            if (classes.contains(QLatin1String(" hrecipe ")) || classes.contains(QLatin1String(" h-recipe "))) {
                nested = true;
                break;
            }
        }
        if (!nested)
            parts.append(part);
    }
    return parts;
}

// The value a microformat reads from an element: a title of "value-title"
// markup or of <abbr>, a <time>'s datetime, a picture's or link's address,
// else the text.
QString valueOf(const Node &element, bool isUrl)
{
    if (isUrl) {
        if (element.name() == QLatin1String("img"))
            return element.attribute("src");
        if (element.name() == QLatin1String("a"))
            return element.attribute("href");
        // Any other element, such as a <div> around the photo, gives its first picture; without
        // one the value is empty and `firstValue` tries the next part.
        const QList<Node> images = element.select(QStringLiteral(".//img"));
        return images.isEmpty() ? QString() : images.first().attribute("src");
    }
    // This comes before the element's own name is looked at, so a "value-title" inside a <time>
    // wins over its datetime.
    const QList<Node> valueTitles = element.select(QStringLiteral(".//*[%1][@title]").arg(hasClass("value-title")));
    if (!valueTitles.isEmpty())
        return valueTitles.first().attribute("title");
    if (element.name() == QLatin1String("abbr") && element.hasAttribute("title"))
        return element.attribute("title");
    if (element.name() == QLatin1String("time") && element.hasAttribute("datetime"))
        return element.attribute("datetime");
    return element.text();
}

QString firstValue(const Node &root, const char *oldName, const char *newName, bool isUrl = false)
{
    for (const Node &part : partsOf(root, oldName, newName)) {
        const QString value = TextNormalizer::clean(valueOf(part, isUrl));
        if (!value.isEmpty())
            return value;
    }
    return {};
}

// Instructions are one element with the steps as list items or paragraphs,
// or one element a step.
void appendSteps(const Node &root, RecipeDraft &draft)
{
    for (const Node &part : partsOf(root, "instructions", "e-instructions")) {
        QList<Node> items = part.select(QStringLiteral(".//li"));
        // Paragraphs count only when there is no list item, so "<li><p>Stir</p></li>" gives one
        // step, not two.
        if (items.isEmpty())
            items = part.select(QStringLiteral(".//p"));
        if (items.isEmpty()) {
            // Plain text has only its <br>s to part the steps; "Chop.<br>Fry." gives two lines.
            for (const QString &line : TextNormalizer::splitLines(part.textWithLineBreaksOnly()))
                draft.steps.append({line, false, {}});
            continue;
        }
        for (const Node &item : std::as_const(items)) {
            const QString text = TextNormalizer::clean(item.text());
            if (!text.isEmpty())
                draft.steps.append({text, false, {}});
        }
    }
}

RecipeDraft read(const Node &root)
{
    RecipeDraft draft;
    draft.name = firstValue(root, "fn", "p-name");
    draft.summary = firstValue(root, "summary", "p-summary");
    draft.yield = firstValue(root, "yield", "p-yield");
    draft.totalTime = DurationParser::seconds(firstValue(root, "duration", "dt-duration"));
    draft.preparationTime = DurationParser::seconds(firstValue(root, "preptime", "dt-prep-time"));
    draft.cookingTime = DurationParser::seconds(firstValue(root, "cooktime", "dt-cook-time"));
    RecipeDraft::IngredientGroup group;
    for (const Node &part : partsOf(root, "ingredient", "p-ingredient")) {
        // The visible text, not `valueOf`: a title on an <abbr> would replace the ingredient's
        // wording.
        const QString line = TextNormalizer::clean(part.text());
        if (!line.isEmpty())
            group.lines.append(line);
    }
    if (!group.lines.isEmpty())
        draft.ingredientGroups.append(group);
    appendSteps(root, draft);
    const QString photo = firstValue(root, "photo", "u-photo", true);
    if (!photo.isEmpty())
        draft.images.append({photo, 0, 0});
    return draft;
}

} // namespace

namespace HRecipeCollector {

std::optional<RecipeDraft> collect(const HtmlDocument &document)
{
    const QList<Node> roots =
        document.select(QStringLiteral("//*[%1 or %2]").arg(hasClass("hrecipe"), hasClass("h-recipe")));
    for (const Node &root : roots) {
        // A root with only a name or a photo is passed over. A nested recipe is a root of its own
        // here, so it still gets its turn when the outer one has neither part.
        RecipeDraft draft = read(root);
        if (draft.hasIngredients() || !draft.steps.isEmpty())
            return draft;
    }
    return std::nullopt;
}

} // namespace HRecipeCollector
