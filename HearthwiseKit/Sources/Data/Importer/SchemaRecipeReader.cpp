/*
 * Finds recipe objects in parsed JSON and turns one of them into a raw draft. The readers
 * underneath accept a field as a string, number, list or object and answer with an empty result
 * for what they cannot use, so one malformed field does not spoil the rest. textOf and firstText
 * call each other to unwrap nested values, and appendSteps calls itself to flatten sections and
 * lists into one ordered run of steps. No draft state is kept between calls.
 */
#include "Data/Importer/SchemaRecipeReader.h"

#include "Data/Importer/DurationParser.h"
#include "Data/Importer/TextNormalizer.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace {

// Deep enough for every page seen; shallow enough that hostile JSON cannot
// exhaust the stack.
constexpr int maxDepth = 48;

// "Recipe", "schema:Recipe" and "http://schema.org/Recipe" name one type.
QString bareType(const QString &type)
{
    const qsizetype cut = qMax(type.lastIndexOf(u'/'), type.lastIndexOf(u':'));
    return (cut >= 0 ? type.mid(cut + 1) : type).trimmed();
}

bool hasType(const QJsonObject &object, QLatin1String wanted)
{
    const QJsonValue type = object.value(QLatin1String("@type"));
    if (type.isString())
        return bareType(type.toString()).compare(wanted, Qt::CaseInsensitive) == 0;
    // A missing type, or one that is no list, becomes an empty array here and so matches nothing.
    const QJsonArray types = type.toArray();
    for (const QJsonValue &entry : types) {
        if (bareType(entry.toString()).compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void collectRecipes(const QJsonValue &value, QList<QJsonObject> &found, int depth)
{
    if (depth > maxDepth)
        return;
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const QJsonValue &entry : array)
            collectRecipes(entry, found, depth + 1);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    // The walk does not go below a recipe, so a recipe nested inside another is not listed on its
    // own.
    if (SchemaRecipeReader::isRecipe(object)) {
        found.append(object);
        return;
    }
    for (auto it = object.begin(); it != object.end(); ++it)
        collectRecipes(it.value(), found, depth + 1);
}

// Reads 1200, "1200" and {"value": 1200} alike. Anything else gives 0, the value Image has for a
// size not given; a string must be a plain whole number, so "1200px" gives 0 as well.
int dimension(const QJsonValue &value)
{
    if (value.isDouble())
        return int(value.toDouble());
    if (value.isString())
        return value.toString().toInt();
    if (value.isObject())
        return dimension(value.toObject().value(QLatin1String("value")));
    return 0;
}

// Flattens lists in their order. The outermost value has depth 0, so an image inside four nested
// lists is still read and one inside five is dropped.
void collectImages(const QJsonValue &value, QList<RecipeDraft::Image> &images, int depth)
{
    if (depth > 4)
        return;
    if (value.isString()) {
        const QString url = value.toString().trimmed();
        if (!url.isEmpty())
            images.append({url, 0, 0});
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const QJsonValue &entry : array)
            collectImages(entry, images, depth + 1);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        // Going through textOf lets the link itself be a list or an object. An object with neither
        // `url` nor `contentUrl` adds no image.
        QString url = SchemaRecipeReader::textOf(object.value(QLatin1String("url")));
        if (url.isEmpty())
            url = SchemaRecipeReader::textOf(object.value(QLatin1String("contentUrl")));
        if (!url.isEmpty()) {
            images.append({url.trimmed(), dimension(object.value(QLatin1String("width"))),
                dimension(object.value(QLatin1String("height")))});
        }
    }
}

[[nodiscard]] std::optional<int> durationOf(const QJsonObject &recipe, const char *key)
{
    return DurationParser::seconds(SchemaRecipeReader::textOf(recipe.value(QLatin1String(key))));
}

// The order of `keys` is the order of preference. A blank value counts as missing, but the text
// chosen is returned untrimmed.
QString firstText(const QJsonObject &object, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        const QString text = SchemaRecipeReader::textOf(object.value(QLatin1String(key)));
        if (!text.trimmed().isEmpty())
            return text;
    }
    return {};
}

// `name` comes last because it is often only a title. When it is all a step has, it becomes the
// text, and stepTitle then finds it repeated there and adds no heading.
QString stepText(const QJsonObject &step)
{
    return firstText(step, {"text", "description", "name"});
}

// Recipe cards give each step a short title ("Marinate") besides its text;
// it reads as a heading over the step. Most cards repeat the text (or its
// start) as the name, and some number their steps ("Step 3"); neither is a
// title worth a line of its own.
QString stepTitle(const QJsonObject &step, const QString &text)
{
    // The pattern must cover the whole name: "Step 3:" and "3." match, while "Bake 20 minutes"
    // does not and can stay a title.
    static const QRegularExpression numbered(
        QStringLiteral("^\\W*(?:step|schritt|[ée]tape|paso|passo|stap|krok|steg|trin)?\\s*\\d+\\W*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString name = TextNormalizer::clean(step.value(QLatin1String("name")).toString());
    if (name.isEmpty())
        return {};
    // A shortened name should still count as the start of the text. "Mix the flour…" loses its
    // ellipsis, and "Mix the flour and salt." starts with what is left, so no heading is made.
    QString prefix = name;
    while (prefix.endsWith(u'.') || prefix.endsWith(QChar(0x2026)))
        prefix.chop(1);
    const QString body = TextNormalizer::clean(text);
    if (body.startsWith(prefix.trimmed()) || numbered.match(name).hasMatch())
        return {};
    return name;
}

// Only the first entry of a list is used. The link to the media itself is preferred to the
// embedded player and the general link.
QString videoOf(const QJsonValue &value)
{
    if (value.isArray())
        return value.toArray().isEmpty() ? QString() : videoOf(value.toArray().first());
    const QJsonObject video = value.toObject();
    return firstText(video, {"contentUrl", "embedUrl", "url"});
}

} // namespace

namespace SchemaRecipeReader {

bool isRecipe(const QJsonObject &object) { return hasType(object, QLatin1String("Recipe")); }

QList<QJsonObject> findRecipes(const QJsonValue &value)
{
    QList<QJsonObject> found;
    collectRecipes(value, found, 0);
    return found;
}

// A list gives its first entry that is not blank, and an object is unwrapped through firstText,
// which calls back here: {"@value": ["", "Soup"]} gives "Soup". Booleans and null give an empty
// text.
QString textOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        // A whole number prints without decimals, so a yield of 4 becomes "4".
        return QString::number(value.toDouble());
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        for (const QJsonValue &entry : array) {
            const QString text = textOf(entry);
            if (!text.trimmed().isEmpty())
                return text;
        }
        return {};
    }
    case QJsonValue::Object:
        return firstText(value.toObject(), {"@value", "text", "name"});
    default:
        return {};
    }
}

QList<RecipeDraft::Image> imagesOf(const QJsonValue &value)
{
    QList<RecipeDraft::Image> images;
    collectImages(value, images, 0);
    return images;
}

QStringList linesOf(const QJsonValue &value)
{
    QStringList lines;
    if (value.isString())
        return TextNormalizer::splitLines(value.toString());
    const QJsonArray array = value.toArray();
    for (const QJsonValue &entry : array) {
        // A string entry may hold several lines and is split; an object is reduced to one text and
        // stays one line.
        if (entry.isString())
            lines += TextNormalizer::splitLines(entry.toString());
        else if (const QString text = textOf(entry); !text.trimmed().isEmpty())
            lines.append(text);
    }
    return lines;
}

// Adds to `steps` in reading order and never clears it. `depth` both limits the recursion and
// tells how a text is split, so callers outside start at 0.
void appendSteps(const QJsonValue &value, QList<RecipeDraft::Step> &steps, int depth)
{
    if (depth > maxDepth)
        return;
    if (value.isString()) {
        // All the steps in one text, or an entry of the list of steps.
        const QString text = value.toString();
        // Depth 0 is the whole instructions value and depth 1 an entry of its list; both may hold
        // several steps in one text. An entry in a section of that list arrives at depth 3 and is
        // split at its lines only.
        for (const QString &line : depth <= 1 ? TextNormalizer::splitSteps(text) : TextNormalizer::splitLines(text))
            steps.append({line, false, {}});
        return;
    }
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const QJsonValue &entry : array)
            appendSteps(entry, steps, depth + 1);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    const QJsonValue children = object.value(QLatin1String("itemListElement"));
    // An object holding a list is opened whatever its type, but only a HowToSection puts a heading
    // before its children.
    if (hasType(object, QLatin1String("HowToSection")) || children.isArray()) {
        const QString heading = firstText(object, {"name", "text"});
        if (!heading.trimmed().isEmpty() && hasType(object, QLatin1String("HowToSection")))
            steps.append({heading, true, {}});
        appendSteps(children, steps, depth + 1);
        return;
    }
    // A list item may only wrap the real step under `item`. If the wrapper has a `text` of its
    // own, that is read further down instead.
    if (object.contains(QLatin1String("item")) && !object.contains(QLatin1String("text"))) {
        appendSteps(object.value(QLatin1String("item")), steps, depth + 1);
        return;
    }
    const QString text = stepText(object);
    if (text.trimmed().isEmpty())
        return;
    const QString title = stepTitle(object, text);
    // The title goes in as a section just before its step, so one object can add two entries.
    if (!title.isEmpty())
        steps.append({title, true, {}});
    const QList<RecipeDraft::Image> images = imagesOf(object.value(QLatin1String("image")));
    steps.append({text, false, images.isEmpty() ? QString() : images.first().url});
}

// Expects an object that isRecipe accepts and does not check it again. Missing fields stay empty,
// which lets a later source fill them through fillGapsFrom.
RecipeDraft read(const QJsonObject &recipe)
{
    RecipeDraft draft;
    draft.name = firstText(recipe, {"name", "headline"});
    draft.summary = textOf(recipe.value(QLatin1String("description")));
    draft.preparationTime = durationOf(recipe, "prepTime");
    draft.cookingTime = durationOf(recipe, "cookTime");
    // `performTime` is consulted only when `cookTime` gives no duration.
    if (!draft.cookingTime)
        draft.cookingTime = durationOf(recipe, "performTime");
    draft.totalTime = durationOf(recipe, "totalTime");
    draft.yield = firstText(recipe, {"recipeYield", "yield"});
    QJsonValue ingredients = recipe.value(QLatin1String("recipeIngredient"));
    // The older `ingredients` property is read only when `recipeIngredient` is absent or null.
    if (ingredients.isUndefined() || ingredients.isNull())
        ingredients = recipe.value(QLatin1String("ingredients"));
    const QStringList lines = linesOf(ingredients);
    // All lines go into one untitled group, since this property carries no group titles.
    if (!lines.isEmpty())
        draft.ingredientGroups.append({QString(), lines});
    appendSteps(recipe.value(QLatin1String("recipeInstructions")), draft.steps);
    draft.images = imagesOf(recipe.value(QLatin1String("image")));
    // Appended after the recipe's own images, so these links come later in the list.
    draft.images += imagesOf(recipe.value(QLatin1String("thumbnailUrl")));
    draft.videoUrl = videoOf(recipe.value(QLatin1String("video")));
    return draft;
}

} // namespace SchemaRecipeReader
