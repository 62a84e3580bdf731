/*
 * Chooses the query that lists a category's recipes, fills its search attributes, and compares,
 * hashes and codes it. A category with a smartPredicate hands the query to that predicate, and one
 * without asks for recipes filed under its id. Coding nests: a category writes its predicate, its
 * image and any children in turn, and decode() reads them back under the same keys.
 */
#include "Model/RecipeCategory.h"

#include "Coding/JsonCoding.h"
#include "Coding/JsonReader.h"
#include "Coding/JsonWriter.h"
#include "Coding/UuidText.h"
#include "Model/OptionalHash.h"

namespace {

// The position of each name is the integer value of ImageKind::Case: encode() indexes the list
// with the kind and decode() casts the found index back. Changing the order on one side only would
// swap the kinds.
const QStringList imageCases{QStringLiteral("systemImage"), QStringLiteral("categoryImage"), QStringLiteral("emoji")};
const QString payloadKey = QStringLiteral("_0");

} // namespace

// Leaves smartPredicate and smartType absent, which makes isSmartSategory() false and sends
// nsFetchRequest() down the membership path.
RecipeCategory::RecipeCategory(const QUuid &id, const QString &name, quint64 colorHex, const ImageKind &image,
                               bool isHidden, qint64 numberOfRecipes)
    : id(id)
    , name(name)
    , numberOfRecipes(numberOfRecipes)
    , colorHex(colorHex)
    , image(image)
    , isHidden(isHidden)
{
}

// Sets smartType and smartPredicate together. isSmartSategory() looks at the first and
// nsFetchRequest() at the second, so code that changes one must keep the other in step.
RecipeCategory::RecipeCategory(const QUuid &id, const QString &smartType, const QString &name, quint64 colorHex,
                               const ImageKind &image, bool isHidden, qint64 numberOfRecipes,
                               const CategoryPredicate &predicate)
    : id(id)
    , name(name)
    , numberOfRecipes(numberOfRecipes)
    , smartPredicate(predicate)
    , smartType(smartType)
    , colorHex(colorHex)
    , image(image)
    , isHidden(isHidden)
{
}

bool RecipeCategory::operator==(const RecipeCategory &other) const
{
    // Presence is compared first, so both lists exist when they are dereferenced. An absent list
    // differs from an empty one, and the four-iterator std::equal also rejects different lengths.
    const bool sameChildren = childList.has_value() == other.childList.has_value()
        && (!childList || std::equal(childList->begin(), childList->end(), other.childList->begin(), other.childList->end()));
    return id == other.id && name == other.name && numberOfRecipes == other.numberOfRecipes
        && smartPredicate == other.smartPredicate && smartType == other.smartType && colorHex == other.colorHex
        && image == other.image && isHidden == other.isHidden && sameChildren;
}

QString RecipeCategory::defaultSmartCategoryType()
{
    return QStringLiteral("dev.tolmerin.Hearthwise.SmartCategory.custom");
}

FetchRequest RecipeCategory::nsFetchRequest() const
{
    if (smartPredicate)
        return smartPredicate->nsFetchRequest();
    FetchRequest request;
    configureMembershipRequest(request);
    return request;
}

// Overwrites the sorting and predicate of the request passed in and leaves its other settings
// alone. The predicate counts matches against a list holding just this id, so a count above 0
// means the recipe is filed here.
void RecipeCategory::configureMembershipRequest(FetchRequest &request) const
{
    request.sortDescriptors.clear();
    request.predicate = QueryPredicate::ListedCategoryCount{{id}, QueryPredicate::Operator::greater, 0};
}

SearchableItemAttributeSet RecipeCategory::contentAttributeSet() const
{
    SearchableItemAttributeSet set(SearchableItemAttributeSet::ContentType::text);
    fillAttributeSet(set);
    return set;
}

void RecipeCategory::fillAttributeSet(SearchableItemAttributeSet &set) const
{
    set.identifier = UuidText::toText(id);
    set.relatedUniqueIdentifier = set.identifier;
    set.displayName = name;
    // The keyword is the lower-cased name: "Soups" gives {"soups"}.
    set.keywords = {name.toLower()};
}

QString RecipeCategory::ImageKind::toJSON() const
{
    JsonWriter writer;
    encode(writer);
    return QString::fromUtf8(writer.json());
}

// Writes the payload that belongs to the kind and drops the other field: categoryImage(21) becomes
// {"categoryImage":{"_0":21}}.
void RecipeCategory::ImageKind::encode(JsonWriter &writer) const
{
    writer.beginCase(imageCases[int(kind)]);
    writer.key(payloadKey);
    if (kind == Case::categoryImage)
        writer.writeInt(number);
    else
        writer.writeString(text);
    writer.endCase();
}

RecipeCategory::ImageKind RecipeCategory::ImageKind::decode(const JsonReader &reader)
{
    const auto found = reader.singleCase(imageCases);
    // Without a recognised case the result is the default image, a systemImage with empty text.
    if (!found)
        return {};
    const JsonReader payload = found->second[payloadKey];
    const auto kind = Case(found->first);
    if (kind == Case::categoryImage)
        return categoryImage(payload.toInt64());
    return {kind, payload.toString(), 0};
}

void RecipeCategory::encode(JsonWriter &writer) const
{
    writer.beginObject();
    writer.key(QStringLiteral("id")).writeUuid(id);
    writer.key(QStringLiteral("name")).writeString(name);
    writer.key(QStringLiteral("numberOfRecipes")).writeInt(numberOfRecipes);
    if (smartPredicate)
        smartPredicate->encode(writer.key(QStringLiteral("smartPredicate")));
    if (smartType)
        writer.key(QStringLiteral("smartType")).writeString(*smartType);
    writer.key(QStringLiteral("colorHex")).writeUInt(colorHex);
    image.encode(writer.key(QStringLiteral("image")));
    writer.key(QStringLiteral("isHidden")).writeBool(isHidden);
    // An empty list is still written as an array, so it stays distinct from an absent one after
    // decoding.
    if (childList) {
        writer.key(QStringLiteral("childList")).beginArray();
        for (const RecipeCategory &child : *childList)
            child.encode(writer);
        writer.endArray();
    }
    writer.endObject();
}

RecipeCategory RecipeCategory::decode(const JsonReader &reader)
{
    RecipeCategory category;
    category.id = reader[QStringLiteral("id")].toUuid();
    category.name = reader[QStringLiteral("name")].toString();
    category.numberOfRecipes = reader[QStringLiteral("numberOfRecipes")].toInt64();
    category.smartPredicate = reader[QStringLiteral("smartPredicate")].optional(&CategoryPredicate::decode);
    category.smartType = reader[QStringLiteral("smartType")].optional(&JsonReader::toString);
    category.colorHex = reader[QStringLiteral("colorHex")].toUInt64();
    category.image = ImageKind::decode(reader[QStringLiteral("image")]);
    category.isHidden = reader[QStringLiteral("isHidden")].toBool();
    // The lambda supplies the element decoder that list() needs; decoding therefore recurses as
    // deep as the children are nested.
    category.childList = reader[QStringLiteral("childList")].optional(
        [](const JsonReader &list) { return list.list(&RecipeCategory::decode); });
    return category;
}

// Hashes just the payload in use. Equal images agree on kind and both fields, so they still hash
// equal.
size_t qHash(const RecipeCategory::ImageKind &image, size_t seed)
{
    return image.kind == RecipeCategory::ImageKind::Case::categoryImage
        ? qHashMulti(seed, int(image.kind), image.number)
        : qHashMulti(seed, int(image.kind), image.text);
}

size_t qHash(const RecipeCategory &category, size_t seed)
{
    seed = qHashMulti(seed, category.id, category.name, category.numberOfRecipes);
    seed = hashOptional(seed, category.smartPredicate);
    seed = hashOptional(seed, category.smartType);
    seed = qHashMulti(seed, category.colorHex, category.image, category.isHidden);
    // The children go through this same function by way of qHashRange, in list order.
    return hashOptional(seed, category.childList, [](size_t s, const QList<RecipeCategory> &children) {
        return qHashRange(children.begin(), children.end(), s);
    });
}
