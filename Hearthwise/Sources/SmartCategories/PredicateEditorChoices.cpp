/*
 * Turns the rule editor's choices into menu texts, row pictures and the parts of a stored rule
 * set, and reads a stored order back into a choice. Nothing here keeps state: each function
 * answers from a constant table or a switch. The title tables are indexed by an enumeration's raw
 * value, so their rows must stand in the same order as the cases in the header. The order table is
 * searched by value instead, in one direction by sort() and in the other by strategy().
 */
#include "SmartCategories/PredicateEditorChoices.h"

#include "Categories/LogicalTypeTexts.h"
#include "Localization/L10n.h"

#include <array>

namespace {

QString localized(const char *key)
{
    return L10n::text(QStringLiteral("Localizable"), QLatin1String(key));
}

// N is deduced from the table, so the range check follows its size. A raw value below zero or past
// the last row gives an empty string rather than a read outside the array; with 3 keys, raw 2 is
// the last one that yields a text.
template <std::size_t N>
QString lookUp(const std::array<const char *, N> &keys, int raw)
{
    return raw >= 0 && std::size_t(raw) < N ? localized(keys[std::size_t(raw)]) : QString();
}

// Shared by the four filter tables whose case 0 is off, so those menus show the same text for it.
constexpr const char *off = "AddRecipeCategory.PredicateEditor.Filter.Off";

using Strategy = PredicateEditorFetchStrategy;

// One row per strategy: its order, in case order.
struct StrategyOrder
{
    Strategy strategy;
    Sort::Kind::Value kind;
    bool ascending;
};
// Random has no row, which is how sort() comes to return no order for it. Each pair of kind and
// direction appears once, so a strategy turned into an order and back is the same strategy:
// openCountDescending gives openCount with ascending false, and that pair matches only its own
// row.
constexpr std::array<StrategyOrder, 6> strategyOrders{{
    {Strategy::openCountAscending, Sort::Kind::openCount, true},
    {Strategy::openCountDescending, Sort::Kind::openCount, false},
    {Strategy::lastOpenAscending, Sort::Kind::opened, true},
    {Strategy::lastOpenDescending, Sort::Kind::opened, false},
    {Strategy::dateAddedAscending, Sort::Kind::created, true},
    {Strategy::dateAddedDescending, Sort::Kind::created, false},
}};

} // namespace

namespace PredicateEditorChoices {

QString title(PredicateEditorFetchStrategy value)
{
    // Position is the only link between key and case: lastOpenAscending has raw value 3 and so
    // takes the fourth key. A new case needs its key at the same position and a larger array size,
    // and caseCount in the header has to grow with them, since the menus loop up to that count.
    static constexpr std::array<const char *, 7> keys{
        "AddRecipeCategory.PredicateEditor.FetchStrategy.Random",
        "AddRecipeCategory.PredicateEditor.FetchStrategy.OpenCountAscending",
        "AddRecipeCategory.PredicateEditor.FetchStrategy.OpenCountDescending",
        "AddRecipeCategory.PredicateEditor.FetchStrategy.LastOpenAscending",
        "AddRecipeCategory.PredicateEditor.FetchStrategy.LastOpenDescending",
        "AddRecipeCategory.PredicateEditor.FetchStrategy.DateAddedAscending",
        "AddRecipeCategory.PredicateEditor.FetchStrategy.DateAddedDescending"};
    return lookUp(keys, int(value));
}

QString title(PredicateEditorFavorite value)
{
    static constexpr std::array<const char *, 3> keys{off, "AddRecipeCategory.PredicateEditor.Filter.Favorite.Favorite",
                                                      "AddRecipeCategory.PredicateEditor.Filter.Favorite.NotFavorite"};
    return lookUp(keys, int(value));
}

QString title(PredicateEditorIngredients value)
{
    // The last key belongs to not_, spelled with an underscore because "not" is a reserved word in
    // C++.
    static constexpr std::array<const char *, 4> keys{off, "AddRecipeCategory.PredicateEditor.Filter.Ingredients.Any",
                                                      "AddRecipeCategory.PredicateEditor.Filter.Ingredients.All",
                                                      "AddRecipeCategory.PredicateEditor.Filter.Ingredients.Not"};
    return lookUp(keys, int(value));
}

QString title(PredicateEditorCategories value)
{
    static constexpr std::array<const char *, 4> keys{off, "AddRecipeCategory.PredicateEditor.Filter.Categories.Any",
                                                      "AddRecipeCategory.PredicateEditor.Filter.Categories.Some",
                                                      "AddRecipeCategory.PredicateEditor.Filter.Categories.None"};
    return lookUp(keys, int(value));
}

QString title(PredicateEditorCookTime value)
{
    static constexpr std::array<const char *, 7> keys{off,
                                                      "AddRecipeCategory.PredicateEditor.Filter.CookTime.Equal",
                                                      "AddRecipeCategory.PredicateEditor.Filter.CookTime.NotEqual",
                                                      "AddRecipeCategory.PredicateEditor.Filter.CookTime.From",
                                                      "AddRecipeCategory.PredicateEditor.Filter.CookTime.To",
                                                      "AddRecipeCategory.PredicateEditor.Filter.CookTime.Interval",
                                                      "AddRecipeCategory.PredicateEditor.Filter.CookTime.None"};
    return lookUp(keys, int(value));
}

QString title(PredicateEditorFilterKind value)
{
    static constexpr std::array<const char *, 5> keys{"AddRecipeCategory.PredicateEditor.Limits.Title",
                                                      "AddRecipeCategory.PredicateEditor.Filter.Favorite.Title",
                                                      "AddRecipeCategory.PredicateEditor.Filter.Ingredients.Title",
                                                      "AddRecipeCategory.PredicateEditor.Filter.Categories.Title",
                                                      "AddRecipeCategory.PredicateEditor.Filter.CookTime.Title"};
    return lookUp(keys, int(value));
}

QString logicalTypeTitle(quint64 rawValue)
{
    return LogicalTypeTexts::title(rawValue);
}

// The argument is unsigned, so a negative number converted on the way in becomes a huge one and
// lands in the default branch with every other value above 2.
QString compoundDescription(quint64 rawValue)
{
    switch (rawValue) {
    case 0: return localized("AddRecipeCategory.PredicateEditor.Filter.CompoundTypeDescription.Not");
    case 1: return localized("AddRecipeCategory.PredicateEditor.Filter.CompoundTypeDescription.And");
    case 2: return localized("AddRecipeCategory.PredicateEditor.Filter.CompoundTypeDescription.Or");
    default: return QStringLiteral("unknown");
    }
}

QString icon(PredicateEditorFilterKind kind)
{
    switch (kind) {
    case PredicateEditorFilterKind::limits: return {};
    case PredicateEditorFilterKind::favorite: return QStringLiteral("star.fill");
    case PredicateEditorFilterKind::ingredients: return QStringLiteral("category-icons/21");
    case PredicateEditorFilterKind::categories: return QStringLiteral("list.bullet");
    case PredicateEditorFilterKind::cookTime: return QStringLiteral("clock.fill");
    }
    // Reached only by a value cast from a number that matches no case. The switch has no default,
    // so compilers that warn about unhandled enumerators can point here when a case is added.
    return {};
}

quint64 iconColor(PredicateEditorFilterKind kind)
{
    switch (kind) {
    case PredicateEditorFilterKind::limits: return 0x000000;
    case PredicateEditorFilterKind::favorite: return 0xFFDC00;
    case PredicateEditorFilterKind::ingredients: return 0xDE9247;
    case PredicateEditorFilterKind::categories: return 0x942192;
    case PredicateEditorFilterKind::cookTime: return 0x357AF6;
    }
    // The same value as for limits, so a caller cannot tell an unmatched kind from that row by its
    // colour.
    return 0;
}

std::optional<Sort> sort(PredicateEditorFetchStrategy strategy)
{
    for (const StrategyOrder &row : strategyOrders) {
        if (row.strategy == strategy)
            return Sort(row.kind, row.ascending);
    }
    return std::nullopt;
}

// Kind and direction must both match. An empty result means that no choice can show this order, so
// the caller has to keep the order itself if it is not to be lost.
std::optional<PredicateEditorFetchStrategy> strategy(const Sort &sort)
{
    for (const StrategyOrder &row : strategyOrders) {
        if (row.kind == sort.kind.value() && row.ascending == sort.ascending)
            return row.strategy;
    }
    return std::nullopt;
}

// Only interval reads time2; the other conditions take time1, even the upper bound. With 1800 and
// 3600, to gives to(1800) and interval gives interval(1800, 3600). The times are passed on as they
// come, so the caller must already have put them in order.
std::optional<CategoryPredicate::Filters::CookTime> filter(PredicateEditorCookTime choice, double time1, double time2)
{
    using CookTime = CategoryPredicate::Filters::CookTime;
    switch (choice) {
    case PredicateEditorCookTime::off: return std::nullopt;
    case PredicateEditorCookTime::equal: return CookTime::equal(time1);
    case PredicateEditorCookTime::notEqual: return CookTime::notEqual(time1);
    case PredicateEditorCookTime::from: return CookTime::from(time1);
    case PredicateEditorCookTime::to: return CookTime::to(time1);
    case PredicateEditorCookTime::interval: return CookTime::interval(time1, time2);
    // Unlike off, which adds no condition, none is a condition of its own and yields a value.
    case PredicateEditorCookTime::none: return CookTime::no();
    }
    return std::nullopt;
}

} // namespace PredicateEditorChoices
