/*
 * Converts a query predicate to and from JSON and hashes it. encode() and decode() mirror each
 * other: the predicate handles limit, sort and filters, Filters handles its own members, and the
 * helpers each handle one kind of filter. Optional members that are unset are left out of the
 * output. The decoders return plain values and report errors on the reader, so a value returned
 * after a failure is a mere filler. A new member has to be added to encoding, decoding and hashing
 * together.
 */
#include "Model/CategoryPredicate.h"

#include "Coding/JsonCoding.h"
#include "Coding/JsonReader.h"
#include "Coding/JsonWriter.h"
#include "Model/OptionalHash.h"

namespace {

using Filters = CategoryPredicate::Filters;

// The place of a name is the value of its case: encoding indexes these lists by int(kind), and
// decoding casts the found index back. The names must therefore stay in the order of the
// enumerators; swapping two here would give stored predicates another meaning.
const QStringList ingredientCases{QStringLiteral("any"), QStringLiteral("all"), QStringLiteral("not")};
const QStringList categoryCases{QStringLiteral("any"), QStringLiteral("some"), QStringLiteral("no")};
const QStringList cookTimeCases{QStringLiteral("equal"), QStringLiteral("notEqual"), QStringLiteral("from"),
                                QStringLiteral("to"), QStringLiteral("interval"), QStringLiteral("no")};
const QString payloadKey = QStringLiteral("_0");

void encodeTexts(JsonWriter &writer, const QStringList &texts)
{
    writer.beginArray();
    for (const QString &text : texts)
        writer.writeString(text);
    writer.endArray();
}

void encodeIngredients(JsonWriter &writer, const Filters::Ingredients &ingredients)
{
    writer.beginCase(ingredientCases[int(ingredients.kind)]);
    writer.key(payloadKey);
    encodeTexts(writer, ingredients.texts);
    writer.endCase();
}

void encodeCategories(JsonWriter &writer, const Filters::Categories &categories)
{
    writer.beginCase(categoryCases[int(categories.kind)]);
    // Only this case carries values; "any" and "no" are written without any.
    if (categories.kind == Filters::Categories::Case::some) {
        writer.key(QStringLiteral("compoundRawValue")).writeUInt(categories.compoundRawValue);
        writer.key(QStringLiteral("categoryIDList"));
        encodeTexts(writer, categories.categoryIDList);
    }
    writer.endCase();
}

void encodeCookTime(JsonWriter &writer, const Filters::CookTime &cookTime)
{
    using Case = Filters::CookTime::Case;
    writer.beginCase(cookTimeCases[int(cookTime.kind)]);
    // An interval from 10 to 30 is stored as the array [10, 30] under "_0", while "from" with 15
    // stores the bare number. "no" writes no payload at all.
    if (cookTime.kind == Case::interval) {
        writer.key(payloadKey).beginArray().writeDouble(cookTime.lower).writeDouble(cookTime.upper).endArray();
    } else if (cookTime.kind != Case::no) {
        writer.key(payloadKey).writeDouble(cookTime.value);
    }
    writer.endCase();
}

Filters::Ingredients decodeIngredients(const JsonReader &reader)
{
    const auto found = reader.singleCase(ingredientCases);
    if (!found)
        return {};
    // found->first is the index of the name in the list, found->second the reader for what the
    // case carries.
    return {Filters::Ingredients::Case(found->first), found->second[payloadKey].list(&JsonReader::toString)};
}

Filters::Categories decodeCategories(const JsonReader &reader)
{
    const auto found = reader.singleCase(categoryCases);
    if (!found)
        return {};
    const auto kind = Filters::Categories::Case(found->first);
    if (kind != Filters::Categories::Case::some)
        return {kind, 0, {}};
    const JsonReader &payload = found->second;
    const quint64 compound = payload[QStringLiteral("compoundRawValue")].toUInt64();
    return Filters::Categories::some(compound,
                                     payload[QStringLiteral("categoryIDList")].list(&JsonReader::toString));
}

Filters::CookTime decodeInterval(const JsonReader &reader)
{
    const QList<JsonReader> bounds = reader.elements();
    if (bounds.size() != 2) {
        // Reading the list may itself have failed, in which case that error stands and no second
        // one is reported. A list of one or three numbers gets this error.
        if (!reader.failed())
            reader.fail(CodingError::Kind::dataCorrupted,
                        QStringLiteral("Expected an interval of exactly two numbers."));
        return Filters::CookTime::no();
    }
    const double lower = bounds[0].toDouble();
    const double upper = bounds[1].toDouble();
    // Equal bounds pass, so [20, 20] is an interval of one value; [30, 10] fails.
    if (lower > upper) {
        reader.fail(CodingError::Kind::dataCorrupted,
                    QStringLiteral("Cannot initialize ClosedRange with a lowerBound (%1) greater than upperBound (%2)")
                        .arg(QString::number(lower), QString::number(upper)));
        return Filters::CookTime::no();
    }
    return Filters::CookTime::interval(lower, upper);
}

Filters::CookTime decodeCookTime(const JsonReader &reader)
{
    using Case = Filters::CookTime::Case;
    const auto found = reader.singleCase(cookTimeCases);
    if (!found)
        return {};
    const auto kind = Case(found->first);
    if (kind == Case::no)
        return Filters::CookTime::no();
    if (kind == Case::interval)
        return decodeInterval(found->second[payloadKey]);
    // The four remaining cases share one number; the zeros fill lower and upper, which only an
    // interval uses.
    return {kind, found->second[payloadKey].toDouble(), 0, 0};
}

size_t hashTexts(size_t seed, const QStringList &texts)
{
    // qHashRange depends on order, so predicates that compare equal must list their texts in the
    // same order.
    return qHashRange(texts.begin(), texts.end(), seed);
}

size_t hashFilters(size_t seed, const Filters &filters)
{
    seed = qHashMulti(seed, filters.compoundRawValue);
    seed = hashOptional(seed, filters.isFavorite);
    seed = hashOptional(seed, filters.ingredients, [](size_t s, const Filters::Ingredients &i) {
        return hashTexts(qHashMulti(s, int(i.kind)), i.texts);
    });
    seed = hashOptional(seed, filters.categories, [](size_t s, const Filters::Categories &c) {
        return hashTexts(qHashMulti(s, int(c.kind), c.compoundRawValue), c.categoryIDList);
    });
    return hashOptional(seed, filters.cookTime, [](size_t s, const Filters::CookTime &t) {
        return qHashMulti(s, int(t.kind), t.value, t.lower, t.upper);
    });
}

} // namespace

// A predicate made here always holds filters, even when every single filter is unset, because the
// compound type is kept inside them; one decoded from JSON may hold none.
CategoryPredicate::CategoryPredicate(std::optional<qint64> limit, std::optional<Sort> sort,
                                     QueryPredicate::CompoundType compound, std::optional<bool> isFavorite,
                                     std::optional<Filters::Ingredients> ingredients,
                                     std::optional<Filters::Categories> categories,
                                     std::optional<Filters::CookTime> cookTime)
    : limit(limit)
    , sort(sort)
    , filters(Filters{quint64(compound), isFavorite, std::move(ingredients), std::move(categories), cookTime})
{
}

// Built on first use and shared by reference. Its JSON still has a filters object, holding the
// compound type alone.
const CategoryPredicate &CategoryPredicate::placeholder()
{
    static const CategoryPredicate placeholder(std::nullopt, std::nullopt, QueryPredicate::CompoundType::and_);
    return placeholder;
}

QString CategoryPredicate::toJSON() const
{
    const CodingResult<QByteArray> json = JsonCoding::encode(*this);
    // An encoding error is reduced to a null string; a caller who needs the reason has to use
    // JsonCoding::encode().
    return json ? QString::fromUtf8(*json) : QString();
}

void CategoryPredicate::Filters::encode(JsonWriter &writer) const
{
    writer.beginObject();
    writer.key(QStringLiteral("compoundRawValue")).writeUInt(compoundRawValue);
    if (isFavorite)
        writer.key(QStringLiteral("isFavorite")).writeBool(*isFavorite);
    // key() hands back the writer, so the helper goes on right after the key and must write
    // exactly one value.
    if (ingredients)
        encodeIngredients(writer.key(QStringLiteral("ingredients")), *ingredients);
    if (categories)
        encodeCategories(writer.key(QStringLiteral("categories")), *categories);
    if (cookTime)
        encodeCookTime(writer.key(QStringLiteral("cookTime")), *cookTime);
    writer.endObject();
}

CategoryPredicate::Filters CategoryPredicate::Filters::decode(const JsonReader &reader)
{
    Filters filters;
    // Read without optional(), unlike the members below, as encode() writes it every time.
    filters.compoundRawValue = reader[QStringLiteral("compoundRawValue")].toUInt64();
    filters.isFavorite = reader[QStringLiteral("isFavorite")].optional(&JsonReader::toBool);
    filters.ingredients = reader[QStringLiteral("ingredients")].optional(decodeIngredients);
    filters.categories = reader[QStringLiteral("categories")].optional(decodeCategories);
    filters.cookTime = reader[QStringLiteral("cookTime")].optional(decodeCookTime);
    return filters;
}

void CategoryPredicate::encode(JsonWriter &writer) const
{
    writer.beginObject();
    if (limit)
        writer.key(QStringLiteral("limit")).writeInt(*limit);
    if (sort)
        sort->encode(writer.key(QStringLiteral("sort")));
    if (filters)
        filters->encode(writer.key(QStringLiteral("filters")));
    writer.endObject();
}

CategoryPredicate CategoryPredicate::decode(const JsonReader &reader)
{
    CategoryPredicate predicate;
    // All three members are optional, so this line is what demands an object; "{}" decodes to a
    // predicate with nothing set.
    reader.requireObject();
    predicate.limit = reader[QStringLiteral("limit")].optional(&JsonReader::toInt64);
    predicate.sort = reader[QStringLiteral("sort")].optional(&Sort::decode);
    predicate.filters = reader[QStringLiteral("filters")].optional(&Filters::decode);
    return predicate;
}

size_t qHash(const CategoryPredicate &predicate, size_t seed)
{
    // Each result seeds the next step. A member that equality ignores must stay out, or equal
    // predicates could hash apart.
    seed = hashOptional(seed, predicate.limit);
    seed = hashOptional(seed, predicate.sort);
    return hashOptional(seed, predicate.filters, hashFilters);
}
