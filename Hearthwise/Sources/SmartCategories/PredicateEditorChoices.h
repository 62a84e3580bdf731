#pragma once

#include "Model/CategoryPredicate.h"
#include "Model/Sort.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

// The choices of the smart-category editor: small closed enumerations whose raw
// value is the case's position, each with a localised title, and the tables
// that turn them into parts of a CategoryPredicate and back.

enum class PredicateEditorFetchStrategy {
    random, openCountAscending, openCountDescending, lastOpenAscending, lastOpenDescending, dateAddedAscending,
    dateAddedDescending
};
enum class PredicateEditorFavorite { off, favorite, notFavorite };
enum class PredicateEditorIngredients { off, any, all, not_ };
enum class PredicateEditorCategories { off, any, some, none };
enum class PredicateEditorCookTime { off, equal, notEqual, from, to, interval, none };
enum class PredicateEditorFilterKind { limits, favorite, ingredients, categories, cookTime };

namespace PredicateEditorChoices {

// Every case of E in case order, as raw values.
template <typename E>
int caseCount();

// A case from its raw value; none outside the range.
template <typename E>
[[nodiscard]] std::optional<E> fromRawValue(int rawValue)
{
    if (rawValue < 0 || rawValue >= caseCount<E>())
        return std::nullopt;
    return E(rawValue);
}

QString title(PredicateEditorFetchStrategy value);
QString title(PredicateEditorFavorite value);
QString title(PredicateEditorIngredients value);
QString title(PredicateEditorCategories value);
QString title(PredicateEditorCookTime value);
QString title(PredicateEditorFilterKind value);
// 0 not, 1 and, 2 or; any other raw value is "unknown", not localised.
QString logicalTypeTitle(quint64 rawValue);
// What the filter set's compound means, for the section footer.
QString compoundDescription(quint64 rawValue);

// The row picture of a filter kind: a symbol name, "category-icons/21" for the
// numbered picture, or empty (limits); and its colour.
QString icon(PredicateEditorFilterKind kind);
quint64 iconColor(PredicateEditorFilterKind kind);

// The order a strategy builds: none for random.
[[nodiscard]] std::optional<Sort> sort(PredicateEditorFetchStrategy strategy);
// The strategy of a stored order; none for an order the editor has no strategy
// for (by name, by cooking time).
[[nodiscard]] std::optional<PredicateEditorFetchStrategy> strategy(const Sort &sort);
// The cooking-time condition of a choice; none for off.
[[nodiscard]] std::optional<CategoryPredicate::Filters::CookTime> filter(PredicateEditorCookTime choice, double time1, double time2);

// [{rawValue, title}] of every case, for the menus.
template <typename E>
QVariantList menu()
{
    QVariantList list;
    for (int raw = 0; raw < caseCount<E>(); ++raw)
        list.append(QVariantMap{{QStringLiteral("rawValue"), raw}, {QStringLiteral("title"), title(E(raw))}});
    return list;
}

template <> inline int caseCount<PredicateEditorFetchStrategy>() { return 7; }
template <> inline int caseCount<PredicateEditorFavorite>() { return 3; }
template <> inline int caseCount<PredicateEditorIngredients>() { return 4; }
template <> inline int caseCount<PredicateEditorCategories>() { return 4; }
template <> inline int caseCount<PredicateEditorCookTime>() { return 7; }
template <> inline int caseCount<PredicateEditorFilterKind>() { return 5; }

} // namespace PredicateEditorChoices
