// The translation of a smart category's rules into a store query.
#include "Model/CategoryPredicate.h"

#include "Coding/UuidText.h"

namespace {

using Filters = CategoryPredicate::Filters;
using Op = QueryPredicate::Operator;
using Type = QueryPredicate::CompoundType;

const QString cookingTime = QStringLiteral("cookingTime");

[[nodiscard]] std::optional<Type> compoundType(quint64 rawValue)
{
    switch (rawValue) {
    case 0: return Type::not_;
    case 1: return Type::and_;
    case 2: return Type::or_;
    }
    return std::nullopt;
}

QueryPredicate ingredientCondition(const Filters::Ingredients &ingredients)
{
    QList<QueryPredicate> perText;
    for (const QString &text : ingredients.texts)
        perText.append(QueryPredicate::IngredientTextContains{text});
    switch (ingredients.kind) {
    case Filters::Ingredients::Case::any: return QueryPredicate::compound(Type::or_, perText);
    case Filters::Ingredients::Case::all: return QueryPredicate::compound(Type::and_, perText);
    case Filters::Ingredients::Case::not_: return QueryPredicate::compound(Type::not_, perText);
    }
    return QueryPredicate::constant(false);
}

// Entries that are no UUID text can match no category, and a repeated entry
// matches the same one; both are dropped, so that "filed in all of them"
// counts only the categories that can actually be filed in.
QList<QUuid> distinctValidIdentifiers(const QStringList &texts)
{
    QList<QUuid> ids;
    for (const QString &text : texts) {
        const std::optional<QUuid> id = UuidText::fromText(text);
        if (id && !ids.contains(*id))
            ids.append(*id);
    }
    return ids;
}

QueryPredicate categoryCondition(const Filters::Categories &categories)
{
    switch (categories.kind) {
    case Filters::Categories::Case::any: return QueryPredicate::CategoryCount{Op::greater, 0};
    case Filters::Categories::Case::no: return QueryPredicate::CategoryCount{Op::equal, 0};
    case Filters::Categories::Case::some: break;
    }
    const QList<QUuid> ids = distinctValidIdentifiers(categories.categoryIDList);
    switch (categories.compoundRawValue) {
    case 0: return QueryPredicate::ListedCategoryCount{ids, Op::equal, 0};
    case 1: return QueryPredicate::ListedCategoryCount{ids, Op::equal, ids.size()};
    case 2: return QueryPredicate::ListedCategoryCount{ids, Op::greater, 0};
    }
    // A compound the editor never writes: a condition that restricts nothing.
    return QueryPredicate::constant(true);
}

QueryPredicate cookTime(Op op, QueryPredicate::Value value)
{
    return QueryPredicate::comparison(cookingTime, op, value);
}

// A recipe without a recorded cooking time (0) never qualifies for "not equal"
// or "at most".
QueryPredicate recordedAnd(QueryPredicate condition)
{
    return QueryPredicate::compound(Type::and_, {cookTime(Op::greater, qint64(0)), std::move(condition)});
}

QueryPredicate cookTimeCondition(const Filters::CookTime &time)
{
    switch (time.kind) {
    case Filters::CookTime::Case::equal: return cookTime(Op::equal, time.value);
    case Filters::CookTime::Case::notEqual: return recordedAnd(cookTime(Op::notEqual, time.value));
    case Filters::CookTime::Case::from: return cookTime(Op::greaterOrEqual, time.value);
    case Filters::CookTime::Case::to: return recordedAnd(cookTime(Op::lessOrEqual, time.value));
    case Filters::CookTime::Case::interval:
        return QueryPredicate::compound(
            Type::and_, {cookTime(Op::greaterOrEqual, time.lower), cookTime(Op::lessOrEqual, time.upper)});
    case Filters::CookTime::Case::no: return cookTime(Op::equal, qint64(0));
    }
    return QueryPredicate::constant(false);
}

} // namespace

QueryPredicate CategoryPredicate::Filters::nsPredicate() const
{
    QList<QueryPredicate> conditions;
    if (isFavorite)
        conditions.append(QueryPredicate::comparison(QStringLiteral("isFavorite"), Op::equal, *isFavorite));
    if (ingredients)
        conditions.append(ingredientCondition(*ingredients));
    if (categories)
        conditions.append(categoryCondition(*categories));
    if (cookTime)
        conditions.append(cookTimeCondition(*cookTime));
    // A join the editor never writes selects nothing rather than guessing.
    const std::optional<Type> type = compoundType(compoundRawValue);
    return type ? QueryPredicate::compound(*type, conditions) : QueryPredicate::constant(false);
}

FetchRequest CategoryPredicate::nsFetchRequest() const
{
    FetchRequest request;
    if (filters)
        request.predicate = filters->nsPredicate();
    // 0 means no limit to the store; a negative limit is read the same way.
    if (limit && *limit > 0)
        request.fetchLimit = *limit;
    if (sort)
        request.sortDescriptors = {sort->sortDescriptor()};
    return request;
}
