/*
 * Turns the JSON of the page's state script into a draft in two passes. collect() first has
 * SchemaRecipeReader look for recipes and takes the first draft that is not empty. Failing that,
 * findRecipeShaped() walks the same tree for an object that looksLikeRecipe() accepts, and
 * readRecipeShaped() fills a draft from it. Test and reading share valueFor() and the key lists,
 * so a new name, ingredient or step key widens both.
 */
#include "Data/Importer/NextDataCollector.h"

#include "Data/Importer/DurationParser.h"
#include "Data/Importer/HtmlDocument.h"
#include "Data/Importer/JsonRepair.h"
#include "Data/Importer/SchemaRecipeReader.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Bounds the recursion of findRecipeShaped(), since the page decides how deep its JSON nests. The
// root is depth 0; a value at depth 48 is still looked at, one at 49 is not.
constexpr int maxDepth = 48;

// Key names that site JSON uses for the parts of a recipe, lower case.
const char *const nameKeys[] = {"name", "title", "recipename", "headline"};
const char *const ingredientKeys[] = {"recipeingredient", "ingredients", "ingredientlist",
    "ingredientgroups", "ingredientsections"};
const char *const stepKeys[] = {"recipeinstructions", "instructions", "steps", "method",
    "directions", "preparation", "preparationsteps", "cookingsteps"};
const char *const yieldKeys[] = {"recipeyield", "yield", "servings", "serves", "portions"};
const char *const imageKeys[] = {"image", "imageurl", "images", "thumbnail", "photo"};

// The object's own key order decides between several matches, not the order of the list:
// QJsonObject iterates sorted by key, so with both "headline" and "name" set, "headline" wins. A
// null value is passed over, so {"name": null, "title": "Soup"} gives "Soup".
template<size_t N>
QJsonValue valueFor(const QJsonObject &object, const char *const (&keys)[N])
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key().toLower();
        for (const char *wanted : keys) {
            if (key == QLatin1String(wanted) && !it.value().isNull())
                return it.value();
        }
    }
    // Undefined is neither a string nor an array, so callers can test the type without first
    // asking whether the key was there.
    return QJsonValue::Undefined;
}

bool isNonEmptyList(const QJsonValue &value)
{
    return value.isArray() && !value.toArray().isEmpty();
}

// Steps may be a list or one text, but ingredients must be a list with entries. Asking for all
// three parts keeps out objects that merely have a title, such as menu entries.
bool looksLikeRecipe(const QJsonObject &object)
{
    return valueFor(object, nameKeys).isString() && isNonEmptyList(valueFor(object, ingredientKeys))
        && (isNonEmptyList(valueFor(object, stepKeys)) || valueFor(object, stepKeys).isString());
}

// Depth first, and an object is tested before its children, so the outermost match on a branch
// wins and the search stops there.
[[nodiscard]] std::optional<QJsonObject> findRecipeShaped(const QJsonValue &value, int depth)
{
    if (depth > maxDepth)
        return std::nullopt;
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const QJsonValue &entry : array) {
            if (auto found = findRecipeShaped(entry, depth + 1))
                return found;
        }
        return std::nullopt;
    }
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    if (looksLikeRecipe(object))
        return object;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (auto found = findRecipeShaped(it.value(), depth + 1))
            return found;
    }
    return std::nullopt;
}

// Ingredient lists come as texts, as objects with a display text, or as
// groups holding such lists under a title.
QList<RecipeDraft::IngredientGroup> ingredientGroupsOf(const QJsonValue &value)
{
    QList<RecipeDraft::IngredientGroup> groups;
    RecipeDraft::IngredientGroup loose;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &entry : array) {
        // A text entry gives an empty object here, so the look-up below finds no nested list and
        // the entry goes on to the string case.
        const QJsonObject object = entry.toObject();
        const QJsonValue nested = valueFor(object, ingredientKeys);
        if (nested.isArray()) {
            const QString title = SchemaRecipeReader::textOf(valueFor(object, nameKeys));
            groups += ingredientGroupsOf(nested);
            // A nested list of plain lines comes back as one untitled group, which takes the
            // title: {"title": "Sauce", "ingredients": ["1 onion", "salt"]} becomes "Sauce" with
            // two lines. A nested list may also give no group at all, and last() must not be
            // called on an empty list.
            if (!groups.isEmpty() && groups.last().title.isEmpty())
                groups.last().title = title;
            continue;
        }
        if (entry.isString()) {
            loose.lines.append(entry.toString());
            continue;
        }
        static const char *const lineKeys[] = {"text", "display", "description", "ingredient", "name"};
        const QString line = SchemaRecipeReader::textOf(valueFor(object, lineKeys));
        if (!line.trimmed().isEmpty())
            loose.lines.append(line);
    }
    // Lines outside any nested list are gathered into one untitled group that goes first, even
    // when they stood between or after the titled ones.
    if (!loose.lines.isEmpty())
        groups.prepend(loose);
    return groups;
}

// Ignores case, so "preptime" is found for "prepTime". A missing key gives no value rather than
// zero, which keeps "not stated" apart from a real duration.
[[nodiscard]] std::optional<int> durationFor(const QJsonObject &object, QLatin1String key)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key().compare(key, Qt::CaseInsensitive) == 0)
            return DurationParser::seconds(SchemaRecipeReader::textOf(it.value()));
    }
    return std::nullopt;
}

RecipeDraft readRecipeShaped(const QJsonObject &object)
{
    RecipeDraft draft;
    draft.name = SchemaRecipeReader::textOf(valueFor(object, nameKeys));
    static const char *const summaryKeys[] = {"description", "summary", "intro"};
    draft.summary = SchemaRecipeReader::textOf(valueFor(object, summaryKeys));
    draft.ingredientGroups = ingredientGroupsOf(valueFor(object, ingredientKeys));
    SchemaRecipeReader::appendSteps(valueFor(object, stepKeys), draft.steps);
    draft.yield = SchemaRecipeReader::textOf(valueFor(object, yieldKeys));
    draft.preparationTime = durationFor(object, QLatin1String("prepTime"));
    draft.cookingTime = durationFor(object, QLatin1String("cookTime"));
    draft.totalTime = durationFor(object, QLatin1String("totalTime"));
    draft.images = SchemaRecipeReader::imagesOf(valueFor(object, imageKeys));
    return draft;
}

} // namespace

namespace NextDataCollector {

[[nodiscard]] std::optional<RecipeDraft> collect(const HtmlDocument &document)
{
    const QList<HtmlDocument::Node> scripts =
        document.select(QStringLiteral("//script[@id='__NEXT_DATA__']"));
    if (scripts.isEmpty())
        return std::nullopt;
    const std::optional<QJsonDocument> json = JsonRepair::parse(scripts.first().rawText());
    if (!json)
        return std::nullopt;
    // The root may be an array or an object; wrapping either in a QJsonValue lets both searches
    // take it the same way.
    const QJsonValue root = json->isArray() ? QJsonValue(json->array()) : QJsonValue(json->object());
    for (const QJsonObject &recipe : SchemaRecipeReader::findRecipes(root)) {
        RecipeDraft draft = SchemaRecipeReader::read(recipe);
        // An object marked as a recipe may still hold nothing usable. Skipping it gives the next
        // one a chance, and then the search by shape.
        if (!draft.isEmpty())
            return draft;
    }
    if (const std::optional<QJsonObject> shaped = findRecipeShaped(root, 0))
        return readRecipeShaped(*shaped);
    return std::nullopt;
}

} // namespace NextDataCollector
