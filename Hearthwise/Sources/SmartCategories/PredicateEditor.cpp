/*
 * Holds the editable state of a smart category's rules: setup fills it from a stored
 * CategoryPredicate, the setters change it, and makePredicate builds a predicate from it again.
 * What the editor cannot show faithfully (an order without a strategy, a missing limit, the stored
 * category ids) is kept beside the visible fields until the user makes a choice of their own.
 * isValid relies on this, as it compares the rebuilt predicate with the stored one. updatePreview
 * runs a predicate against the store and publishes the resulting rows.
 */
#include "SmartCategories/PredicateEditor.h"

#include "Categories/CategoryValues.h"
#include "Coding/UuidText.h"
#include "Data/CoreData/CoreDataService.h"
#include "Data/CoreData/ListProvider.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Lists/RecipeRowProvider.h"
#include "Localization/L10n.h"
#include "Model/DurationFormatter.h"

namespace {
namespace Choices = PredicateEditorChoices;
using Filters = CategoryPredicate::Filters;

} // namespace

PredicateEditor::PredicateEditor(QObject *parent) : PredicateEditor(nullptr, nullptr, parent) {}

// Either pointer may be null: store() and categoriesProvider() then look the service up in the
// resolver's storage.
PredicateEditor::PredicateEditor(CoreDataService *store, ListProvider<RecipeCategory> *categoriesProvider,
                                 QObject *parent)
    : QObject(parent), m_store(store), m_categoriesProvider(categoriesProvider),
      m_preview(std::make_unique<RecipeRowListModel>())
{
    // The category list follows the store for the life of the editor.
    if (ListProvider<RecipeCategory> *provider = this->categoriesProvider()) {
        m_subscribed = true;
        provider->subscribe(this, [this](const QList<RecipeCategory> &list) { assign(m_allCategoryList, list); });
    }
}

PredicateEditor::~PredicateEditor() = default;

template <typename T>
void PredicateEditor::assign(T &field, const T &value)
{
    // Writing the value already held raises no signal. A setter that also drops a kept value must
    // therefore emit changed itself when the visible field stays equal.
    if (field == value)
        return;
    field = value;
    emit changed();
}

CoreDataService *PredicateEditor::store() const
{
    // Looked up anew on each call when none was given, whereas categoriesProvider() remembers the
    // first one it finds. Null when there is no storage, so callers check.
    if (m_store)
        return m_store;
    const auto storage = MainDependenciesResolver::instance().storage();
    return storage ? storage->safe<CoreDataService>().get() : nullptr;
}

ListProvider<RecipeCategory> *PredicateEditor::categoriesProvider()
{
    if (!m_categoriesProvider) {
        if (const auto storage = MainDependenciesResolver::instance().storage())
            m_categoriesProvider = storage->safe<ListProvider<RecipeCategory>>().get();
    }
    return m_categoriesProvider;
}

void PredicateEditor::setSelectedCompoundType(int raw) { assign(m_compound, raw); }

void PredicateEditor::setLimit(qint64 limit)
{
    // The user chose a limit: a stored rule set without one now gets it.
    m_keepsNoLimit = false;
    // The number may be the same while the flag above was just cleared, which alters what
    // makePredicate and isValid return. assign would stay silent here.
    if (limit == m_limit) {
        emit changed();
        return;
    }
    assign(m_limit, limit);
}

void PredicateEditor::setLimitText(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    // Text that is no whole number counts as 0, which isValid refuses while limits are selected: "
    // 12 " gives 12, but "12a" and an empty field give 0.
    setLimit(ok ? value : 0);
}

void PredicateEditor::setFetchStrategy(PredicateEditorFetchStrategy strategy)
{
    // While an unknown order is kept, setup has put m_strategy at random. Choosing random then
    // replaces the kept order although the field does not change, so that case is announced by
    // hand.
    const bool hadKeptSort = m_keptSort.has_value();
    m_keptSort.reset();
    if (strategy == m_strategy && hadKeptSort) {
        emit changed();
        return;
    }
    assign(m_strategy, strategy);
}

void PredicateEditor::setFetchStrategyRaw(int raw)
{
    // A raw value that matches no case is ignored and the current choice stays; the other raw
    // setters for enum choices do the same.
    if (auto strategy = Choices::fromRawValue<PredicateEditorFetchStrategy>(raw))
        setFetchStrategy(*strategy);
}

QString PredicateEditor::fetchStrategyTitle() const
{
    // An order the editor has no strategy for is shown by its own name.
    return m_keptSort ? m_keptSort->kind.displayName() : Choices::title(m_strategy);
}

void PredicateEditor::setSelectedLimits(bool on) { assign(m_selectedLimits, on); }

void PredicateEditor::setSelectedFavorite(PredicateEditorFavorite value) { assign(m_favorite, value); }

void PredicateEditor::setSelectedFavoriteRaw(int raw)
{
    if (auto value = Choices::fromRawValue<PredicateEditorFavorite>(raw))
        setSelectedFavorite(*value);
}

void PredicateEditor::setSelectedIngredients(PredicateEditorIngredients value) { assign(m_ingredients, value); }

void PredicateEditor::setSelectedIngredientsRaw(int raw)
{
    if (auto value = Choices::fromRawValue<PredicateEditorIngredients>(raw))
        setSelectedIngredients(*value);
}

void PredicateEditor::setIngredientList(const QStringList &list) { assign(m_ingredientList, list); }

void PredicateEditor::setSelectedCategories(PredicateEditorCategories value) { assign(m_categories, value); }

void PredicateEditor::setSelectedCategoriesRaw(int raw)
{
    if (auto value = Choices::fromRawValue<PredicateEditorCategories>(raw))
        setSelectedCategories(*value);
}

void PredicateEditor::setSelectedCategoriesCompoundType(int raw) { assign(m_categoriesCompound, raw); }

void PredicateEditor::setCategoryList(const QList<RecipeCategory> &list)
{
    // The user's own choice replaces whatever was stored.
    m_keptCategoryIDs.reset();
    // An equal list can still change the predicate. If ids A and B were stored and only A still
    // exists, the list shows A; choosing A again drops B from the rules.
    if (list == m_categoryList) {
        emit changed();
        return;
    }
    assign(m_categoryList, list);
}

// Fills the visible list without touching the kept ids, because a lookup is not the user's choice.
// Going through setCategoryList would lose the stored ids that were not found.
void PredicateEditor::showCategoryList(const QList<RecipeCategory> &list)
{
    assign(m_categoryList, list);
}

void PredicateEditor::setCategoryListValue(const QVariant &value)
{
    setCategoryList(CategoryValues::unwrapList(value));
}

void PredicateEditor::setSelectedCookTime(PredicateEditorCookTime value) { assign(m_cookTime, value); }

void PredicateEditor::setSelectedCookTimeRaw(int raw)
{
    if (auto value = Choices::fromRawValue<PredicateEditorCookTime>(raw))
        setSelectedCookTime(*value);
}

void PredicateEditor::setCookingTime1(double seconds)
{
    m_cookingTime1 = seconds;
    // The two times stay in order by moving the other one along: with 600 and 1800, setting the
    // first to 2400 makes both 2400.
    if (m_cookingTime2 < seconds)
        m_cookingTime2 = seconds;
    emit changed();
}

void PredicateEditor::setCookingTime2(double seconds)
{
    m_cookingTime2 = seconds;
    // The mirror case: with 600 and 1800, setting the second to 300 pulls the first down to 300.
    if (m_cookingTime1 > seconds)
        m_cookingTime1 = seconds;
    emit changed();
}

QString PredicateEditor::durationText(double seconds)
{
    // Zero and negative times show the "no" text, as does a time the formatter returns nothing
    // for.
    if (seconds > 0) {
        if (auto text = Recipe::formatter().string(seconds))
            return *text;
    }
    return L10n::Localizable::Misc::no();
}

QVariantList PredicateEditor::compoundTypes() const
{
    QVariantList list;
    for (int raw : {1, 2})
        list.append(QVariantMap{{QStringLiteral("rawValue"), raw}, {QStringLiteral("title"), Choices::logicalTypeTitle(raw)}});
    return list;
}

QVariantList PredicateEditor::categoryCompoundTypes() const
{
    // Bare raw values, not maps with titles as in compoundTypes(), and with 0 as a third choice.
    return {1, 2, 0};
}

QVariantList PredicateEditor::fetchStrategies() const
{
    return Choices::menu<PredicateEditorFetchStrategy>();
}

QString PredicateEditor::compoundTitle() const
{
    return Choices::logicalTypeTitle(quint64(m_compound));
}

QString PredicateEditor::compoundDescription() const
{
    return Choices::compoundDescription(quint64(m_compound));
}

QVariantList PredicateEditor::choices(int kind) const
{
    // An unknown kind is treated as limits, which has no menu of choices, so both give an empty
    // list.
    switch (Choices::fromRawValue<PredicateEditorFilterKind>(kind).value_or(PredicateEditorFilterKind::limits)) {
    case PredicateEditorFilterKind::favorite: return Choices::menu<PredicateEditorFavorite>();
    case PredicateEditorFilterKind::ingredients: return Choices::menu<PredicateEditorIngredients>();
    case PredicateEditorFilterKind::categories: return Choices::menu<PredicateEditorCategories>();
    case PredicateEditorFilterKind::cookTime: return Choices::menu<PredicateEditorCookTime>();
    case PredicateEditorFilterKind::limits: break;
    }
    return {};
}

QVariantMap PredicateEditor::filterKind(int kind) const
{
    const auto value = Choices::fromRawValue<PredicateEditorFilterKind>(kind);
    if (!value)
        return {};
    return {{QStringLiteral("title"), Choices::title(*value)},
            {QStringLiteral("icon"), Choices::icon(*value)},
            {QStringLiteral("iconColor"), Choices::iconColor(*value)}};
}

// Parts the predicate lacks leave their fields as they were, apart from the single filters, which
// go to off when a filter set is present without them. Most fields are written directly, without a
// signal, so the changed at the end is what announces them.
void PredicateEditor::setup(const CategoryPredicate &predicate)
{
    m_initialPredicate = predicate;
    if (predicate.limit) {
        m_selectedLimits = true;
        m_limit = *predicate.limit;
    }
    if (predicate.sort) {
        m_selectedLimits = true;
        const auto strategy = Choices::strategy(*predicate.sort);
        // An order without a matching strategy leaves random in the field as a stand-by; the kept
        // sort takes precedence over it in both the title and makePredicate.
        m_strategy = strategy.value_or(PredicateEditorFetchStrategy::random);
        if (!strategy)
            m_keptSort = predicate.sort;
        // A stored order without a limit must not pick up the number in m_limit when rebuilt, or
        // an untouched editor would look edited.
        m_keepsNoLimit = !predicate.limit;
    }
    if (predicate.filters) {
        const Filters &filters = *predicate.filters;
        m_compound = int(filters.compoundRawValue);
        // Three states: no value is off, while a stored false is a filter of its own that asks for
        // recipes that are not favorites.
        m_favorite = !filters.isFavorite ? PredicateEditorFavorite::off
                     : *filters.isFavorite ? PredicateEditorFavorite::favorite
                                           : PredicateEditorFavorite::notFavorite;
        if (!filters.ingredients) {
            m_ingredients = PredicateEditorIngredients::off;
        } else {
            using Case = Filters::Ingredients::Case;
            const Case kind = filters.ingredients->kind;
            m_ingredients = kind == Case::any ? PredicateEditorIngredients::any
                            : kind == Case::all ? PredicateEditorIngredients::all
                                                : PredicateEditorIngredients::not_;
            m_ingredientList = filters.ingredients->texts;
        }
        if (!filters.categories) {
            m_categories = PredicateEditorCategories::off;
        } else {
            using Case = Filters::Categories::Case;
            switch (filters.categories->kind) {
            case Case::any: m_categories = PredicateEditorCategories::any; break;
            case Case::no: m_categories = PredicateEditorCategories::none; break;
            case Case::some:
                m_categories = PredicateEditorCategories::some;
                m_categoriesCompound = int(filters.categories->compoundRawValue);
                // Kept before the lookup, since the categories may arrive later or no longer all
                // exist. makePredicate writes these ids until the user picks a list.
                m_keptCategoryIDs = filters.categories->categoryIDList;
                lookUpStoredCategories(filters.categories->categoryIDList);
                break;
            }
        }
        if (!filters.cookTime) {
            m_cookTime = PredicateEditorCookTime::off;
        } else {
            using Case = Filters::CookTime::Case;
            const Filters::CookTime &time = *filters.cookTime;
            switch (time.kind) {
            case Case::no: m_cookTime = PredicateEditorCookTime::none; break;
            // The kinds with a single time use the first field only. The setter may still raise
            // the second one to keep the pair in order.
            case Case::equal: m_cookTime = PredicateEditorCookTime::equal; setCookingTime1(time.value); break;
            case Case::notEqual: m_cookTime = PredicateEditorCookTime::notEqual; setCookingTime1(time.value); break;
            case Case::from: m_cookTime = PredicateEditorCookTime::from; setCookingTime1(time.value); break;
            case Case::to: m_cookTime = PredicateEditorCookTime::to; setCookingTime1(time.value); break;
            case Case::interval:
                m_cookTime = PredicateEditorCookTime::interval;
                setCookingTime1(time.lower);
                setCookingTime2(time.upper);
                break;
            }
        }
    }
    emit changed();
}

void PredicateEditor::setupWith(const QVariant &predicate)
{
    // A variant of another type is ignored; reading it regardless could yield a default predicate
    // and set the editor up with that.
    if (predicate.metaType() == QMetaType::fromType<CategoryPredicate>())
        setup(predicate.value<CategoryPredicate>());
}

void PredicateEditor::lookUpStoredCategories(const QStringList &ids)
{
    ListProvider<RecipeCategory> *provider = categoriesProvider();
    if (!provider)
        return;
    // The first list the store publishes, in its order; stale ids drop out.
    auto take = [this, ids](const QList<RecipeCategory> &all) {
        QList<RecipeCategory> chosen;
        for (const RecipeCategory &category : all) {
            if (ids.contains(UuidText::toText(category.id)))
                chosen.append(category);
        }
        showCategoryList(chosen);
    };
    if (provider->hasList()) {
        take(provider->list());
        return;
    }
    // The slot needs its own connection handle, which exists only once connect has returned, so
    // both share it through a pointer. Disconnecting first makes this a single answer: later
    // changes of the store do not overwrite the user's list. With the editor as context, the
    // connection also ends when the editor is destroyed.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(provider, &ListProviderBase::listChanged, this, [provider, take, connection] {
        QObject::disconnect(*connection);
        take(provider->list());
    });
}

// Builds the rules from the current fields and changes nothing, so isValid can call it just to
// compare.
CategoryPredicate PredicateEditor::makePredicate() const
{
    CategoryPredicate predicate;
    if (m_selectedLimits) {
        if (!m_keepsNoLimit)
            predicate.limit = m_limit;
        // A kept order goes back exactly as it was stored; only without one does the strategy
        // decide.
        predicate.sort = m_keptSort ? m_keptSort : Choices::sort(m_strategy);
    }
    Filters filters;
    filters.compoundRawValue = quint64(m_compound);
    switch (m_favorite) {
    case PredicateEditorFavorite::off: break;
    case PredicateEditorFavorite::favorite: filters.isFavorite = true; break;
    case PredicateEditorFavorite::notFavorite: filters.isFavorite = false; break;
    }
    switch (m_ingredients) {
    case PredicateEditorIngredients::off: break;
    case PredicateEditorIngredients::any: filters.ingredients = Filters::Ingredients::any(m_ingredientList); break;
    case PredicateEditorIngredients::all: filters.ingredients = Filters::Ingredients::all(m_ingredientList); break;
    case PredicateEditorIngredients::not_: filters.ingredients = Filters::Ingredients::not_(m_ingredientList); break;
    }
    switch (m_categories) {
    case PredicateEditorCategories::off: break;
    case PredicateEditorCategories::any: filters.categories = Filters::Categories::any(); break;
    case PredicateEditorCategories::none: filters.categories = Filters::Categories::no(); break;
    case PredicateEditorCategories::some: {
        QStringList ids;
        for (const RecipeCategory &category : m_categoryList)
            ids.append(UuidText::toText(category.id));
        // The stored ids win over the visible list, including ids whose category was not found.
        // Otherwise opening a rule set with a deleted category would already count as an edit.
        if (m_keptCategoryIDs)
            ids = *m_keptCategoryIDs;
        filters.categories = Filters::Categories::some(quint64(m_categoriesCompound), ids);
        break;
    }
    }
    filters.cookTime = Choices::filter(m_cookTime, m_cookingTime1, m_cookingTime2);
    // A stored rule set without a filter set keeps having none while no filter
    // is chosen.
    const bool storedWithoutFilters = m_initialPredicate && !m_initialPredicate->filters;
    if (!(storedWithoutFilters && filters == Filters()))
        predicate.filters = filters;
    return predicate;
}

// Limits count as a filter here: a rule set with only a limit and an order is not empty.
bool PredicateEditor::hasNoFilter() const
{
    return !m_selectedLimits && m_favorite == PredicateEditorFavorite::off
           && m_ingredients == PredicateEditorIngredients::off && m_categories == PredicateEditorCategories::off
           && m_cookTime == PredicateEditorCookTime::off;
}

bool PredicateEditor::isValid() const
{
    if (hasNoFilter())
        return false;
    // A limit selects at least one recipe; a zero or negative one would select
    // none or be read as no limit at all.
    if (m_selectedLimits && !m_keepsNoLimit && m_limit < 1)
        return false;
    // The visible list counts, not the kept ids. If none of the stored categories is found, the
    // rules stay invalid until the user picks one.
    if (m_categories == PredicateEditorCategories::some && m_categoryList.isEmpty())
        return false;
    if (m_ingredients != PredicateEditorIngredients::off && m_ingredientList.isEmpty())
        return false;
    if (m_cookTime == PredicateEditorCookTime::interval && m_cookingTime2 == 0)
        return false;
    // Applies to the interval too, so one from 0 to 1800 is refused. The choice none carries no
    // time and is exempt.
    if (m_cookTime != PredicateEditorCookTime::off && m_cookTime != PredicateEditorCookTime::none && m_cookingTime1 == 0)
        return false;
    // New rules are valid once the checks above pass. Stored ones must also differ from what was
    // loaded, so undoing an edit by hand makes them invalid again.
    return !m_initialPredicate || makePredicate() != *m_initialPredicate;
}

void PredicateEditor::updatePreview(const CategoryPredicate &predicate)
{
    FetchRequest request = predicate.nsFetchRequest();
    // "Random" picks recipes at random, not the first ones in the store's order.
    if (request.fetchLimit > 0 && request.sortDescriptors.isEmpty())
        request.sortDescriptors = {SortDescriptor::random()};
    CoreDataService *service = store();
    // Without a store the previous preview stays as it is.
    if (!service)
        return;
    // One provider per query: limit, order and predicate change together, in one read.
    m_previewProvider = std::make_unique<RecipeRowProvider>(service, request);
    // Reads the provider through the member, not a captured pointer. Replacing the provider
    // destroys the old one along with its connections, so show always works on the latest query.
    auto show = [this] {
        m_preview->apply(m_previewProvider->list());
        emit previewPublished();
    };
    connect(m_previewProvider.get(), &RecipeRowProvider::listReplaced, this, show);
    connect(m_previewProvider.get(), &RecipeRowProvider::rowsChanged, this, show);
    // A list that was ready before the connections were made has no signal left to send, so it is
    // shown directly.
    if (m_previewProvider->hasList())
        show();
}
