/*
 * Builds recipe records, derives text and search attributes from them, and carries them to and
 * from JSON. Ingredients, sections and steps get a random id when constructed, while a recipe
 * takes its id from the caller. Encoding walks from recipe to sections to ingredients, and
 * decoding follows the same path, filling a default-made record field by field. The key names are
 * spelled out on both sides and must stay equal. Equality is defaulted and picks up a new field by
 * itself, but encode, decode and qHash have to be extended by hand.
 */
#include "Model/Recipe.h"

#include "Coding/JsonReader.h"
#include "Coding/JsonWriter.h"
#include "Coding/UuidText.h"
#include "Model/OptionalHash.h"

#include <QLocale>

#include <cmath>
#include <limits>

using Ingredient = Recipe::IngredientSection::Ingredient;

// Leaves name, amount and measureUnit absent, so encode() writes just id and text. decode() also
// starts from this constructor and then replaces the random id.
Ingredient::Ingredient(const QString &text)
    : id(QUuid::createUuid())
    , text(text)
{
}

// The text is composed once, from the parameters that shadow the members here. Assigning name,
// amount or measureUnit afterwards does not refresh it.
Ingredient::Ingredient(const QString &name, double amount, const QString &measureUnit)
    : id(QUuid::createUuid())
    , name(name)
    , amount(amount)
    , measureUnit(measureUnit)
    , text(ingredientText(name, amount, measureUnit))
{
}

// QString::number ignores the user's locale, so 0.5 is written with a point everywhere and the
// stored text does not depend on regional settings.
QString Ingredient::ingredientText(const QString &name, double amount, const QString &measureUnit)
{
    QString amountText;
    // Zero, negative and NaN amounts fail this test and leave amountText empty. fmod(200, 1.0) is
    // 0 and takes the whole-number form; fmod(1.25, 1.0) is 0.25 and takes the shortest form.
    if (amount > 0) {
        // Whole amounts print without a fraction (2, not 2.0); others as the
        // shortest text that reads back as the same number (0.5, 1.25).
        amountText = std::fmod(amount, 1.0) == 0 ? QString::number(amount, 'f', 0)
                                                 : QString::number(amount, 'g', QLocale::FloatingPointShortest);
        // The space belongs to the amount, so without an amount the result has a single space
        // after the dash.
        amountText += u' ';
    }
    return name + QStringLiteral(" - ") + amountText + measureUnit;
}

// Each call makes a new id, and the id takes part in equality, so two sections built from the same
// title and list are not equal. Copying a section keeps its id.
Recipe::IngredientSection::IngredientSection(const std::optional<QString> &title, const QList<Ingredient> &list)
    : id(QUuid::createUuid())
    , title(title)
    , list(list)
{
}

Recipe::Instruction::Instruction(bool isSection, const std::optional<QByteArray> &imageData, const QString &text)
    : id(QUuid::createUuid())
    , isSection(isSection)
    , imageData(imageData)
    , text(text)
{
}

// The total is worked out here once. Code that later assigns preparationTime or cookingTime must
// set totalTime itself, for instance through totalTimeOf().
Recipe::Recipe(const QUuid &id, const QDateTime &created, const QDateTime &modified, const std::optional<QUrl> &url,
               const std::optional<QUrl> &videoUrl, const QString &name, const std::optional<QByteArray> &thumbnailData,
               const std::optional<QString> &summary, qint64 preparationTime, qint64 cookingTime,
               const std::optional<QString> &yield, const QList<IngredientSection> &ingredientSectionList,
               const QList<Instruction> &instructions, const QList<RecipeCategory> &categoryList, bool isFavorite,
               const QDateTime &opened, qint64 openCount, const std::optional<QString> &shareSlug)
    : id(id)
    , created(created)
    , modified(modified)
    , url(url)
    , videoUrl(videoUrl)
    , name(name)
    , thumbnailData(thumbnailData)
    , summary(summary)
    , preparationTime(preparationTime)
    , cookingTime(cookingTime)
    , totalTime(totalTimeOf(preparationTime, cookingTime))
    , yield(yield)
    , ingredientSectionList(ingredientSectionList)
    , instructions(instructions)
    , categoryList(categoryList)
    , isFavorite(isFavorite)
    , opened(opened)
    , openCount(openCount)
    , shareSlug(shareSlug)
{
}

// Signed overflow is undefined in C++, so the sum is checked. 600 and 1800 give 2400; the largest
// qint64 plus 1 stays at the largest, and the smallest plus -1 stays at the smallest.
qint64 Recipe::totalTimeOf(qint64 preparationTime, qint64 cookingTime)
{
    qint64 sum = 0;
    // The builtin returns true on overflow and leaves a wrapped value in sum, which is then not
    // used.
    if (!__builtin_add_overflow(preparationTime, cookingTime, &sum))
        return sum;
    // Both have the same sign when the sum overflows.
    return preparationTime > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

// all_of is true for an empty range, so a recipe without sections counts as empty too, while one
// ingredient in any section makes the answer false.
bool Recipe::isIngredientsEmpty() const
{
    return std::all_of(ingredientSectionList.begin(), ingredientSectionList.end(),
                       [](const IngredientSection &section) { return section.list.isEmpty(); });
}

// The separators are fixed, so a missing part leaves blank lines: name "Soup", no summary,
// ingredients "Salt" and "Water" and the step "Boil" give "Soup\n\n\nSalt\nWater\n\nBoil".
QString Recipe::fullText() const
{
    QStringList ingredientLines;
    // Flattens the sections in order; their titles do not enter the text.
    for (const IngredientSection &section : ingredientSectionList) {
        for (const Ingredient &ingredient : section.list)
            ingredientLines.append(ingredient.text);
    }
    QStringList instructionLines;
    // Section headings are included among the steps, since isSection is not looked at.
    for (const Instruction &instruction : instructions)
        instructionLines.append(instruction.text);
    return name + u'\n' + summary.value_or(QString()) + QStringLiteral("\n\n") + ingredientLines.join(u'\n')
        + QStringLiteral("\n\n") + instructionLines.join(u'\n');
}

SearchableItemAttributeSet Recipe::contentAttributeSet() const
{
    SearchableItemAttributeSet set(SearchableItemAttributeSet::ContentType::image);
    fillAttributeSet(set);
    return set;
}

void Recipe::fillAttributeSet(SearchableItemAttributeSet &set) const
{
    set.identifier = UuidText::toText(id);
    // Copies the text just assigned, so the identifier must be set first.
    set.relatedUniqueIdentifier = set.identifier;
    set.displayName = name;
    set.subject = name;
    // Summary and thumbnail are assigned even when absent, so a set filled earlier for another
    // recipe does not keep that recipe's values.
    set.contentDescription = summary;
    set.thumbnailData = thumbnailData;
}

// Coded forms.

namespace {

// T needs an encode(JsonWriter &) const that writes one complete value. An empty list still
// produces its key with an empty array, unlike an absent optional, whose key is left out.
template <typename T>
void encodeList(JsonWriter &writer, const QString &key, const QList<T> &list)
{
    writer.key(key).beginArray();
    for (const T &item : list)
        item.encode(writer);
    writer.endArray();
}

} // namespace

// Absent parts are left out rather than written as null; decode() reads those keys through
// optional().
void Ingredient::encode(JsonWriter &writer) const
{
    writer.beginObject();
    writer.key(QStringLiteral("id")).writeUuid(id);
    if (name)
        writer.key(QStringLiteral("name")).writeString(*name);
    if (amount)
        writer.key(QStringLiteral("amount")).writeDouble(*amount);
    if (measureUnit)
        writer.key(QStringLiteral("measureUnit")).writeString(*measureUnit);
    writer.key(QStringLiteral("text")).writeString(text);
    writer.endObject();
}

// Reads the keys in turn without asking reader.failed() in between, so a caller has to check the
// reader before relying on the returned record.
Ingredient Ingredient::decode(const JsonReader &reader)
{
    Ingredient ingredient;
    ingredient.id = reader[QStringLiteral("id")].toUuid();
    ingredient.name = reader[QStringLiteral("name")].optional(&JsonReader::toString);
    ingredient.amount = reader[QStringLiteral("amount")].optional(&JsonReader::toDouble);
    ingredient.measureUnit = reader[QStringLiteral("measureUnit")].optional(&JsonReader::toString);
    // Taken as stored and not rebuilt with ingredientText(), so a line with its own wording
    // survives a round trip.
    ingredient.text = reader[QStringLiteral("text")].toString();
    return ingredient;
}

void Recipe::IngredientSection::encode(JsonWriter &writer) const
{
    writer.beginObject();
    writer.key(QStringLiteral("id")).writeUuid(id);
    // An absent title has no key, whereas an empty one is written as an empty string, so the two
    // stay different.
    if (title)
        writer.key(QStringLiteral("title")).writeString(*title);
    encodeList(writer, QStringLiteral("list"), list);
    writer.endObject();
}

Recipe::IngredientSection Recipe::IngredientSection::decode(const JsonReader &reader)
{
    IngredientSection section;
    section.id = reader[QStringLiteral("id")].toUuid();
    section.title = reader[QStringLiteral("title")].optional(&JsonReader::toString);
    section.list = reader[QStringLiteral("list")].list(&Ingredient::decode);
    return section;
}

void Recipe::Instruction::encode(JsonWriter &writer) const
{
    writer.beginObject();
    writer.key(QStringLiteral("id")).writeUuid(id);
    writer.key(QStringLiteral("isSection")).writeBool(isSection);
    if (imageData)
        writer.key(QStringLiteral("imageData")).writeData(*imageData);
    writer.key(QStringLiteral("text")).writeString(text);
    writer.endObject();
}

// The random id from the default constructor is overwritten with the stored one; otherwise a
// decoded step would never equal the one that was encoded.
Recipe::Instruction Recipe::Instruction::decode(const JsonReader &reader)
{
    Instruction instruction;
    instruction.id = reader[QStringLiteral("id")].toUuid();
    instruction.isSection = reader[QStringLiteral("isSection")].toBool();
    instruction.imageData = reader[QStringLiteral("imageData")].optional(&JsonReader::toData);
    instruction.text = reader[QStringLiteral("text")].toString();
    return instruction;
}

void Recipe::encode(JsonWriter &writer) const
{
    writer.beginObject();
    writer.key(QStringLiteral("id")).writeUuid(id);
    writer.key(QStringLiteral("created")).writeDate(created);
    writer.key(QStringLiteral("modified")).writeDate(modified);
    if (url)
        writer.key(QStringLiteral("url")).writeUrl(*url);
    if (videoUrl)
        writer.key(QStringLiteral("videoUrl")).writeUrl(*videoUrl);
    writer.key(QStringLiteral("name")).writeString(name);
    if (thumbnailData)
        writer.key(QStringLiteral("thumbnailData")).writeData(*thumbnailData);
    if (summary)
        writer.key(QStringLiteral("summary")).writeString(*summary);
    writer.key(QStringLiteral("preparationTime")).writeInt(preparationTime);
    writer.key(QStringLiteral("cookingTime")).writeInt(cookingTime);
    // Written as held, although it could be derived, because decode() does not add the two times
    // again.
    writer.key(QStringLiteral("totalTime")).writeInt(totalTime);
    if (yield)
        writer.key(QStringLiteral("yield")).writeString(*yield);
    encodeList(writer, QStringLiteral("ingredientSectionList"), ingredientSectionList);
    encodeList(writer, QStringLiteral("instructions"), instructions);
    encodeList(writer, QStringLiteral("categoryList"), categoryList);
    writer.key(QStringLiteral("isFavorite")).writeBool(isFavorite);
    writer.key(QStringLiteral("opened")).writeDate(opened);
    writer.key(QStringLiteral("openCount")).writeInt(openCount);
    if (shareSlug)
        writer.key(QStringLiteral("shareSlug")).writeString(*shareSlug);
    writer.endObject();
}

// Each field, opened included, is assigned from the reader, so the member defaults in the header
// serve newly made records and not this path.
Recipe Recipe::decode(const JsonReader &reader)
{
    Recipe recipe;
    recipe.id = reader[QStringLiteral("id")].toUuid();
    recipe.created = reader[QStringLiteral("created")].toDate();
    recipe.modified = reader[QStringLiteral("modified")].toDate();
    recipe.url = reader[QStringLiteral("url")].optional(&JsonReader::toUrl);
    recipe.videoUrl = reader[QStringLiteral("videoUrl")].optional(&JsonReader::toUrl);
    recipe.name = reader[QStringLiteral("name")].toString();
    recipe.thumbnailData = reader[QStringLiteral("thumbnailData")].optional(&JsonReader::toData);
    recipe.summary = reader[QStringLiteral("summary")].optional(&JsonReader::toString);
    recipe.preparationTime = reader[QStringLiteral("preparationTime")].toInt64();
    recipe.cookingTime = reader[QStringLiteral("cookingTime")].toInt64();
    // Not run through totalTimeOf(): a stored total that differs from the sum of the two times is
    // kept.
    recipe.totalTime = reader[QStringLiteral("totalTime")].toInt64();
    recipe.yield = reader[QStringLiteral("yield")].optional(&JsonReader::toString);
    recipe.ingredientSectionList = reader[QStringLiteral("ingredientSectionList")].list(&IngredientSection::decode);
    recipe.instructions = reader[QStringLiteral("instructions")].list(&Instruction::decode);
    recipe.categoryList = reader[QStringLiteral("categoryList")].list(&RecipeCategory::decode);
    recipe.isFavorite = reader[QStringLiteral("isFavorite")].toBool();
    recipe.opened = reader[QStringLiteral("opened")].toDate();
    recipe.openCount = reader[QStringLiteral("openCount")].toInt64();
    recipe.shareSlug = reader[QStringLiteral("shareSlug")].optional(&JsonReader::toString);
    return recipe;
}

// Hashes feed the same fields as equality, so equal records hash equal.

size_t qHash(const Ingredient &ingredient, size_t seed)
{
    // Each result becomes the next seed, so the order of the fields affects the value.
    seed = qHashMulti(seed, ingredient.id);
    seed = hashOptional(seed, ingredient.name);
    seed = hashOptional(seed, ingredient.amount);
    seed = hashOptional(seed, ingredient.measureUnit);
    return qHashMulti(seed, ingredient.text);
}

size_t qHash(const Recipe::IngredientSection &section, size_t seed)
{
    seed = hashOptional(qHashMulti(seed, section.id), section.title);
    // qHashRange depends on element order, which matches how list equality works, and calls the
    // ingredient qHash for each element.
    return qHashRange(section.list.begin(), section.list.end(), seed);
}

size_t qHash(const Recipe::Instruction &instruction, size_t seed)
{
    seed = qHashMulti(seed, instruction.id, instruction.isSection);
    return qHashMulti(hashOptional(seed, instruction.imageData), instruction.text);
}

size_t qHash(const Recipe &recipe, size_t seed)
{
    // The whole record is hashed, thumbnail bytes and nested lists included, so the cost grows
    // with the recipe's content.
    seed = qHashMulti(seed, recipe.id, recipe.created, recipe.modified);
    seed = hashOptional(seed, recipe.url);
    seed = hashOptional(seed, recipe.videoUrl);
    seed = hashOptional(qHashMulti(seed, recipe.name), recipe.thumbnailData);
    seed = hashOptional(seed, recipe.summary);
    seed = qHashMulti(seed, recipe.preparationTime, recipe.cookingTime, recipe.totalTime);
    seed = hashOptional(seed, recipe.yield);
    seed = qHashRange(recipe.ingredientSectionList.begin(), recipe.ingredientSectionList.end(), seed);
    seed = qHashRange(recipe.instructions.begin(), recipe.instructions.end(), seed);
    seed = qHashRange(recipe.categoryList.begin(), recipe.categoryList.end(), seed);
    seed = qHashMulti(seed, recipe.isFavorite, recipe.opened, recipe.openCount);
    return hashOptional(seed, recipe.shareSlug);
}
