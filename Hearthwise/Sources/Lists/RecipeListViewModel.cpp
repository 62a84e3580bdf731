/*
 * Drives one recipe list: choosing a category restores its stored sort, starts a row provider and
 * keeps the rows ordered as the provider reports changes. Edits to recipes go to the store, and
 * the rows follow only when the provider reports them back. The categories sheet is a child object
 * whose signals are passed on and whose Done is written here with this model's storage. The
 * destination decides which selection of the navigation model the list follows. Nothing is fetched
 * until a category is set, and the sort must be known before the fetch starts.
 */
#include "RecipeListViewModel.h"

#include "Categories/CategoryValues.h"
#include "Lists/RecipeCategoriesEdit.h"
#include "Lists/RecipeRowProvider.h"

#include "Coding/UuidText.h"
#include "Data/Analytics/AnalyticsGateway.h"
#include "Data/Analytics/LoggedAnalyticsModifier.h"
#include "Environment/AppEnvironment.h"
#include "Localization/L10n.h"
#include "Settings/UserDefaults.h"


#include <algorithm>

namespace {

const QString categoryActivityType = QStringLiteral("dev.tolmerin.Hearthwise.Category");

// Three-way comparison built on operator< alone: 3 against 5 gives -1, 5 against 3 gives 1, and
// keys of which neither is less give 0.
template <typename Key>
int compareKeys(const Key &a, const Key &b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

} // namespace

// Without a category there is no provider and no category subscription yet; setCategoryId() or
// setDestination() brings them.
RecipeListViewModel::RecipeListViewModel(QObject *parent)
    : QObject(parent), m_rows(new RecipeRowListModel(this)), m_categoriesEdit(new RecipeCategoriesEdit(this))
{
    connectCategoriesEdit();
}

RecipeListViewModel::RecipeListViewModel(const RecipeCategory &category, const Sort &sort, QObject *parent)
    : QObject(parent), m_defaultSort(sort), m_sort(sort), m_rows(new RecipeRowListModel(this)),
      m_categoriesEdit(new RecipeCategoriesEdit(this))
{
    // Connected before setCategory(), which subscribes to the categories, so that a list delivered
    // during that call is already passed on.
    connectCategoriesEdit();
    setCategory(category);
}

void RecipeListViewModel::connectCategoriesEdit()
{
    connect(m_categoriesEdit, &RecipeCategoriesEdit::allCategoryListChanged, this,
        &RecipeListViewModel::allCategoryListChanged);
    connect(m_categoriesEdit, &RecipeCategoriesEdit::editCategoriesChanged, this,
        &RecipeListViewModel::editCategoriesChanged);
    // The sheet holds no storage of its own, so its Done is written here.
    connect(m_categoriesEdit, &RecipeCategoriesEdit::finished, this,
        [this](const QUuid &recipeId, const QList<RecipeCategory> &categories) {
            m_categoriesEdit->store(*m_storage, recipeId, categories);
        });
}

// The activity must not stay current for a list that no longer exists.
RecipeListViewModel::~RecipeListViewModel()
{
    if (m_userActivity)
        UserActivityCenter::shared().resignCurrent(*m_userActivity);
}

QString RecipeListViewModel::sortStorageKey(const QUuid &categoryId)
{
    // The widgets build the same key; "selectedRecipe" is its historical last word.
    return QStringLiteral("RecipeListView.") + UuidText::toText(categoryId) + QStringLiteral(".selectedRecipe");
}

// The built-in categories are recognised by their fixed ids; any other id counts as a category of
// the user's.
RecipeOpenPoint RecipeListViewModel::openPointFor(const QUuid &categoryId)
{
    if (categoryId == RecipeCategory::all().id)
        return RecipeOpenPoint::allRecipes;
    if (categoryId == RecipeCategory::favorite().id)
        return RecipeOpenPoint::favorites;
    if (categoryId == RecipeCategory::new_().id)
        return RecipeOpenPoint::recentlyAdded;
    if (categoryId == RecipeCategory::noCategory().id)
        return RecipeOpenPoint::uncategorized;
    return RecipeOpenPoint::userCategory;
}

QString RecipeListViewModel::categoryId() const
{
    return m_category ? UuidText::toText(m_category->id) : QString();
}

// Unreadable text and the id already shown change nothing. Built-in categories are set at once,
// without asking the store.
void RecipeListViewModel::setCategoryId(const QString &categoryId)
{
    const std::optional<QUuid> id = UuidText::fromText(categoryId);
    if (!id || (m_category && m_category->id == *id))
        return;
    for (const RecipeCategory &category : RecipeCategory::staticCategories()) {
        if (category.id == *id) {
            setCategory(category);
            return;
        }
    }
    // A category this program has not read yet is loaded by id; only the latest
    // request counts.
    const quint64 load = ++m_categoryLoad;
    // The answer may come after this model is gone, hence the guarded pointer. If A is requested
    // as load 1 and B as load 2, A's late answer finds 2 in m_categoryLoad and is dropped.
    QPointer<RecipeListViewModel> self(this);
    m_storage->loadCategory(*id, [self, load](const std::optional<RecipeCategory> &category) {
        if (self && category && load == self->m_categoryLoad)
            self->setCategory(*category);
    });
}

void RecipeListViewModel::setDestination(const QString &destination)
{
    if (destination == m_destination)
        return;
    m_destination = destination;
    // The destination picks the navigation signal to follow, so the connection is renewed as soon
    // as it changes.
    connectSelection();
    // The two fixed destinations bring their own category, and setCategory() announces it. For any
    // other the category stays as it is, so the signal is sent here.
    if (destination == u"all")
        setCategory(RecipeCategory::all());
    else if (destination == u"favorite")
        setCategory(RecipeCategory::favorite());
    else
        emit categoryChanged();
}

void RecipeListViewModel::setCategory(const RecipeCategory &category)
{
    // Outdates a load by id still under way, so its answer can't replace the category set now.
    ++m_categoryLoad;
    // The activity is cached with the old category's title and id; dropping it makes
    // userActivity() build a new one.
    if (m_userActivity) {
        UserActivityCenter::shared().resignCurrent(*m_userActivity);
        m_userActivity.reset();
    }
    m_category = category;
    // The sort is kept per category. It has to be read before start(), which puts it into the
    // fetch request.
    m_sortStorage = std::make_unique<UserDefault<Sort>>(m_defaultSort, sortStorageKey(category.id), UserDefaults::shared());
    // Starting from the stored sort is no assignment: nothing is reported or stored.
    // Unit tests start from the given sort, whatever an earlier run stored.
    m_sort = AppEnvironment::configuration() == AppEnvironment::Configuration::unitTesting ? m_defaultSort
                                                                                           : m_sortStorage->value();
    m_openPoint = openPointFor(category.id);
    emit categoryChanged();
    emit sortChanged();
    start();
    // A shown list stays shown, so this sends no signal; it only makes the new category's activity
    // current.
    if (m_listShown)
        setListShown(true);
}

void RecipeListViewModel::start()
{
    // Needs m_category to be set; setCategory() is the caller that sees to it.
    FetchRequest request = m_category->nsFetchRequest();
    // The store reads in the list's order where it can, so a first publish mostly finds
    // the rows sorted. A rule with its own order picks its rows by it: that stays.
    if (request.sortDescriptors.isEmpty() && request.fetchLimit <= 0)
        request.sortDescriptors = {m_sort.sortDescriptor()};
    // Replacing the provider destroys the previous one and its connections, so rows of the former
    // category stop arriving.
    m_provider = std::make_unique<RecipeRowProvider>(m_storage.get().get(), request);
    connect(m_provider.get(), &RecipeRowProvider::listReplaced, this, &RecipeListViewModel::listReplaced);
    connect(m_provider.get(), &RecipeRowProvider::rowsChanged, this, &RecipeListViewModel::rowsChanged);
    // A provider that already has its list filled it before the connections above existed, so the
    // list is taken over by hand.
    if (m_provider->hasList())
        listReplaced(m_provider->list());
    // The category list doesn't depend on which category is shown, so one subscription serves the
    // model however often start() runs.
    if (!m_categoriesConnection) {
        QPointer<RecipeListViewModel> self(this);
        m_categoriesConnection = m_categoriesProvider->subscribe(this, [self](const QList<RecipeCategory> &list) {
            if (self)
                self->categoriesReceived(list);
        });
    }
}

QString RecipeListViewModel::screenName() const
{
    // The title stands in quotes: a category titled Soups gives Recipe List "Soups".
    return QStringLiteral("Recipe List \"") + title() + u'"';
}

// Rows

int RecipeListViewModel::compareSortKeys(const RecipeRowViewModel &a, const RecipeRowViewModel &b) const
{
    // Stays 0 for equal keys. rowLess() and sorted() both rely on that to recognise a tie.
    int order = 0;
    switch (m_sort.kind.value()) {
    case Sort::Kind::name:
        // Plain character order, as the widget sorts: "Zucchini" before "apple".
        order = compareKeys(a.recipe.name, b.recipe.name);
        break;
    case Sort::Kind::created:
        order = compareKeys(a.recipe.created, b.recipe.created);
        break;
    case Sort::Kind::openCount:
        order = compareKeys(a.recipe.openCount, b.recipe.openCount);
        break;
    case Sort::Kind::cookingTime:
        order = compareKeys(a.recipe.cookingTime, b.recipe.cookingTime);
        break;
    case Sort::Kind::opened:
        order = compareKeys(a.recipe.opened, b.recipe.opened);
        break;
    }
    // Descending only flips the sign: cooking times 10 and 30 compare as -1 ascending and 1
    // descending, while a tie remains 0.
    return m_sort.ascending ? order : -order;
}

// Ties go by ascending id in both sort directions. With distinct ids no two rows are equal, so
// each row has exactly one place.
bool RecipeListViewModel::rowLess(const RecipeRowViewModel &a, const RecipeRowViewModel &b) const
{
    const int order = compareSortKeys(a, b);
    // Equal keys in a fixed order, so a row can be placed by searching.
    return order != 0 ? order < 0 : a.recipe.id < b.recipe.id;
}

QList<RecipeRowViewModel> RecipeListViewModel::sorted(QList<RecipeRowViewModel> rows) const
{
    const auto less = [this](const auto &a, const auto &b) { return rowLess(a, b); };
    // The store reads in the sort's key order where it can: then only runs of equal
    // keys need their fixed order, and a list already in order is not even copied
    // (it is looked at through const iterators).
    if (std::is_sorted(rows.cbegin(), rows.cend(), less))
        return rows;
    const auto keyLess = [this](const auto &a, const auto &b) { return compareSortKeys(a, b) < 0; };
    // The keys themselves are out of order, as after a change of sort, so everything is sorted.
    if (!std::is_sorted(rows.cbegin(), rows.cend(), keyLess)) {
        std::sort(rows.begin(), rows.end(), less);
        return rows;
    }
    // Keys are in order here, so upper_bound can find the end of each run. For keys 1, 2, 2, 3
    // with ids c, b, a, d only the middle two are sorted, giving c, a, b, d.
    for (auto first = rows.begin(); first != rows.end();) {
        const auto last = std::upper_bound(first, rows.end(), *first, keyLess);
        if (last - first > 1)
            std::sort(first, last, less);
        first = last;
    }
    return rows;
}

// A binary search, valid only while the rows are ordered by rowLess() under the current sort. A
// row greater than all others gets the position after the last.
int RecipeListViewModel::sortedPosition(const RecipeRowViewModel &row) const
{
    const QList<RecipeRowViewModel> &rows = m_rows->rows();
    const auto at = std::lower_bound(rows.begin(), rows.end(), row,
        [this](const RecipeRowViewModel &a, const RecipeRowViewModel &b) { return rowLess(a, b); });
    return int(at - rows.begin());
}

void RecipeListViewModel::listReplaced(const QList<RecipeRowViewModel> &rows)
{
    // The provider's order is not relied on; later single-row changes need the list in rowLess()
    // order.
    m_rows->apply(sorted(rows));
    for (const RecipeRowViewModel &row : rows)
        settlePendingFavorite(row);
}

void RecipeListViewModel::rowsChanged(const QList<RecipeRowViewModel> &changed, const QList<QUuid> &removed)
{
    // Removals go first, so changed rows are placed among rows that remain. A favourite flip still
    // waiting for a deleted recipe is forgotten with it.
    for (const QUuid &id : removed) {
        m_pendingFavorite.remove(id);
        const int position = m_rows->indexOf(id);
        if (position >= 0)
            m_rows->removeAt(position);
    }
    // A reference to the live list, not a copy: each changed row is compared with neighbours as
    // the previous steps left them.
    const QList<RecipeRowViewModel> &rows = m_rows->rows();
    for (const RecipeRowViewModel &row : changed) {
        settlePendingFavorite(row);
        const int position = m_rows->indexOf(row.id());
        // With cooking times 10, 20, 30 ascending, 20 becoming 25 still fits and is replaced in
        // place. Becoming 40 it no longer precedes 30, so it is taken out and inserted again.
        if (position >= 0) {
            // Still between its neighbours: changed in place.
            const bool afterPrevious = position == 0 || rowLess(rows[position - 1], row);
            const bool beforeNext = position + 1 == rows.size() || rowLess(row, rows[position + 1]);
            if (afterPrevious && beforeNext) {
                m_rows->replaceAt(position, row);
                continue;
            }
            // Taken out before the search, or the old copy would be counted: 40 searched among 10,
            // 20, 30 gives position 3, among 10, 30 the right position 2.
            m_rows->removeAt(position);
        }
        m_rows->insertAt(sortedPosition(row), row);
    }
}

// Gives nothing for unreadable text as well as for an id not in the list, so the callers need only
// one check.
std::optional<RecipeRowViewModel> RecipeListViewModel::rowOf(const QString &recipeId) const
{
    const std::optional<QUuid> id = UuidText::fromText(recipeId);
    return id ? m_rows->row(*id) : std::nullopt;
}

// Sort

void RecipeListViewModel::setSort(const Sort &sort)
{
    // Set before sorting, because the comparisons read m_sort.
    m_sort = sort;
    AnalyticsGateway::logEvent(QStringLiteral("item_list_sort"),
        QVariantMap{{QStringLiteral("sort_kind"), sort.kind.rawValue()},
            {QStringLiteral("sort_ascending"), sort.ascending ? QStringLiteral("true") : QStringLiteral("false")}});
    m_rows->apply(sorted(m_rows->rows()));
    emit sortChanged();
    // Without a category there is no key to store the sort under, so it then lasts only as long as
    // this model.
    if (m_sortStorage)
        m_sortStorage->setValue(sort);
}

void RecipeListViewModel::chooseSort(const QString &kind)
{
    const std::optional<Sort::Kind> chosen = Sort::Kind::fromRawValue(kind);
    if (!chosen)
        return;
    // Choosing the current sort again reverses it. For a kind that starts ascending, repeated
    // choices give ascending, descending, ascending: the third differs from the current sort, so
    // the default is picked anew.
    const Sort picked(*chosen, chosen->isDefaultAscending());
    setSort(picked == m_sort ? Sort(*chosen, !m_sort.ascending) : picked);
}

QVariantList RecipeListViewModel::sortEntries() const
{
    QVariantList entries;
    for (const Sort::Kind kind : Sort::Kind::allCases()) {
        // The chevron follows the kind alone and shows the current direction, whereas "marked"
        // also needs the kind's default direction. A reversed sort thus has a chevron but no
        // marked entry.
        const bool current = kind.value() == m_sort.kind.value();
        entries.append(QVariantMap{
            {QStringLiteral("kind"), kind.rawValue()},
            {QStringLiteral("title"), kind.displayName()},
            {QStringLiteral("chevron"), !current ? QString()
                                        : m_sort.ascending ? QStringLiteral("chevron.up")
                                                           : QStringLiteral("chevron.down")},
            {QStringLiteral("marked"), Sort(kind, kind.isDefaultAscending()) == m_sort},
        });
    }
    return entries;
}

// Row actions

void RecipeListViewModel::deleteRecipe(const RecipeRowViewModel &row)
{
    AnalyticsGateway::logEvent(QStringLiteral("delete_recipe"), QVariantMap{{QStringLiteral("from"), QStringLiteral("recipe_list")}});
    // The row leaves when the store reports the deletion.
    (void)m_storage->deleteRecipe(row.recipe);
}

void RecipeListViewModel::askToDelete(const QString &recipeId)
{
    const std::optional<RecipeRowViewModel> row = rowOf(recipeId);
    if (!row)
        return;
    // A copy of the row is kept, so the question's title and the deletion don't depend on the row
    // staying in the list.
    m_deleteConfirm = row;
    emit deleteConfirmChanged();
}

void RecipeListViewModel::confirmDelete()
{
    // Emptied before deleting, so a second confirmation finds nothing and deletes nothing.
    const std::optional<RecipeRowViewModel> row = std::exchange(m_deleteConfirm, std::nullopt);
    emit deleteConfirmChanged();
    if (row)
        deleteRecipe(*row);
}

void RecipeListViewModel::cancelDelete()
{
    m_deleteConfirm.reset();
    emit deleteConfirmChanged();
}

QString RecipeListViewModel::deleteConfirmRecipeId() const
{
    return m_deleteConfirm ? UuidText::toText(m_deleteConfirm->id()) : QString();
}

QString RecipeListViewModel::deleteConfirmTitle() const
{
    return m_deleteConfirm ? L10n::Localizable::RecipeList::DeleteRecipeConfirm::title(m_deleteConfirm->name) : QString();
}

QString RecipeListViewModel::deleteConfirmMessage() const
{
    return L10n::Localizable::RecipeList::DeleteRecipeConfirm::message();
}

void RecipeListViewModel::toggleFavorite(const QString &recipeId)
{
    if (const std::optional<RecipeRowViewModel> row = rowOf(recipeId))
        toggleFavorite(*row);
}

// Flips what was last asked for, not what the row shows. With the row still at false, a first call
// sends true, and a second before the store's answer sends false.
void RecipeListViewModel::toggleFavorite(const RecipeRowViewModel &row)
{
    // Only the flag is written, to the recipe as stored: the row's copy holds none of
    // the recipe's sections, steps, pictures, open count or share link to write back.
    const bool favorite = !m_pendingFavorite.value(row.id(), row.isFavorite);
    m_pendingFavorite.insert(row.id(), favorite);
    Recipe recipe = row.recipe;
    recipe.isFavorite = favorite;
    QPointer<RecipeListViewModel> self(this);
    // A write that wasn't saved withdraws its own pending value only. If true fails while a later
    // false is pending, the values differ and the entry stays. The default !favorite keeps a
    // missing entry from matching.
    m_storage->updateRecipeFavoriteState(recipe, [self, id = row.id(), favorite](CoreDataService::WriteOutcome outcome) {
        // A saved flip comes back as a changed row; otherwise no row will come.
        if (self && outcome != CoreDataService::WriteOutcome::saved && self->m_pendingFavorite.value(id, !favorite) == favorite)
            self->m_pendingFavorite.remove(id);
    });
}

// The pending value ends once a row shows it. A row that arrives for another reason with the old
// flag leaves it in place, so the next toggle still starts from the pending state.
void RecipeListViewModel::settlePendingFavorite(const RecipeRowViewModel &row)
{
    const auto pending = m_pendingFavorite.constFind(row.id());
    if (pending != m_pendingFavorite.constEnd() && *pending == row.isFavorite)
        m_pendingFavorite.erase(pending);
}

// Categories

void RecipeListViewModel::categoriesReceived(const QList<RecipeCategory> &categories)
{
    m_categoriesEdit->received(categories);
}

const QList<RecipeCategory> &RecipeListViewModel::allCategoryList() const
{
    return m_categoriesEdit->allCategoryList();
}

void RecipeListViewModel::setAllCategoryList(const QList<RecipeCategory> &categories)
{
    m_categoriesEdit->setAllCategoryList(categories);
}

QVariant RecipeListViewModel::allCategoryListValue() const
{
    return m_categoriesEdit->allCategoryListValue();
}

void RecipeListViewModel::setAllCategoryListValue(const QVariant &categories)
{
    m_categoriesEdit->setAllCategoryListValue(categories);
}

void RecipeListViewModel::addCategory(const QVariant &value)
{
    m_categoriesEdit->addCategory(value);
}

// Files the row's recipe directly, without the sheet being open for it; the offered category list
// is written along with it.
void RecipeListViewModel::updateCategories(const RecipeRowViewModel &row, const QList<RecipeCategory> &categories)
{
    m_categoriesEdit->store(*m_storage, row.id(), categories);
}

void RecipeListViewModel::openCategories(const QString &recipeId)
{
    const std::optional<RecipeRowViewModel> row = rowOf(recipeId);
    if (!row)
        return;
    // The row holds no categories: the sheet starts from what the store has now.
    const std::optional<Recipe> stored = m_storage->loadRecipe(row->recipe, RecipeLoadStrategy::full);
    // A recipe the store can't give, for example one deleted meanwhile, leaves the sheet closed.
    if (!stored)
        return;
    m_categoriesEdit->open(row->id(), stored->categoryList);
}

QString RecipeListViewModel::editCategoriesRecipeId() const
{
    return m_categoriesEdit->editCategoriesRecipeId();
}

QVariant RecipeListViewModel::editCategoriesChosen() const
{
    return m_categoriesEdit->editCategoriesChosen();
}

void RecipeListViewModel::setEditCategoriesChosen(const QVariant &categories)
{
    m_categoriesEdit->setEditCategoriesChosen(categories);
}

const QList<RecipeCategory> &RecipeListViewModel::editedCategories() const
{
    return m_categoriesEdit->editedCategories();
}

void RecipeListViewModel::finishCategories(const QVariant &chosen)
{
    // Here the choice comes from the caller, not from the sheet's own ticks. close() gives the
    // recipe id only once, so a repeated call writes nothing, and it leaves the offered list
    // intact for store().
    if (const std::optional<QUuid> recipeId = m_categoriesEdit->close())
        m_categoriesEdit->store(*m_storage, *recipeId, CategoryValues::unwrapList(chosen));
}

void RecipeListViewModel::cancelCategories()
{
    m_categoriesEdit->cancelCategories();
}

// Activity and selection

const AppUserActivity &RecipeListViewModel::userActivity()
{
    // Built on first use and then reused, so the object resigned later is the one that became
    // current. setCategory() discards it.
    if (!m_userActivity) {
        AppUserActivity activity;
        activity.activityType = categoryActivityType;
        activity.title = title();
        activity.isEligibleForPrediction = true;
        activity.isEligibleForPublicIndexing = true;
        activity.isEligibleForSearch = true;
        activity.isEligibleForHandoff = true;
        activity.userInfo = {{QStringLiteral("id"), categoryId()}};
        m_userActivity = activity;
    }
    return *m_userActivity;
}

void RecipeListViewModel::setListShown(bool shown)
{
    const bool changed = shown != m_listShown;
    m_listShown = shown;
    // Runs even when the shown state is unchanged, which setCategory() uses to announce a new
    // activity. Hiding creates no activity just to resign it.
    if (m_category) {
        if (shown)
            UserActivityCenter::shared().becomeCurrent(userActivity());
        else if (m_userActivity)
            UserActivityCenter::shared().resignCurrent(*m_userActivity);
    }
    if (changed)
        emit listShownChanged();
}

void RecipeListViewModel::setNavigationModel(NavigationModel *model)
{
    if (model == m_navigation)
        return;
    m_navigation = model;
    connectSelection();
}

void RecipeListViewModel::connectSelection()
{
    // Without this the list would go on reporting the selection of its former destination or
    // navigation model as well.
    disconnect(m_selectionConnection);
    if (m_navigation) {
        // Each list follows its own selection: the all-recipes list, the favourites
        // list, and the lists the home screen pushes.
        const auto signal = m_destination == u"all" ? &NavigationModel::allRecipeChanged
                          : m_destination == u"favorite" ? &NavigationModel::favoriteRecipeChanged
                                                         : &NavigationModel::categoryRecipeChanged;
        m_selectionConnection = connect(m_navigation, signal, this, &RecipeListViewModel::selectionChanged);
    }
    // Sent even without a navigation model, since a changed source can mean another selection, or
    // none.
    emit selectionChanged();
}

std::optional<NavigationModel::RecipeSelection> RecipeListViewModel::selection() const
{
    if (!m_navigation)
        return std::nullopt;
    // The choice by destination must match those in connectSelection() and clearSelection(), or
    // the list would read one selection and follow or clear another.
    if (m_destination == u"all")
        return m_navigation->allRecipe();
    if (m_destination == u"favorite")
        return m_navigation->favoriteRecipe();
    return m_navigation->categoryRecipe();
}

QString RecipeListViewModel::selectedRecipeId() const
{
    const auto current = selection();
    return current ? UuidText::toText(current->id) : QString();
}

QString RecipeListViewModel::selectedOpenPoint() const
{
    const auto current = selection();
    return current ? current->openPoint.rawValue() : QString();
}

void RecipeListViewModel::clearSelection()
{
    if (!m_navigation)
        return;
    if (m_destination == u"all")
        m_navigation->setAllRecipe(std::nullopt);
    else if (m_destination == u"favorite")
        m_navigation->setFavoriteRecipe(std::nullopt);
    else
        m_navigation->setCategoryRecipe(std::nullopt);
}


void RecipeListViewModel::finishEditedCategories()
{
    m_categoriesEdit->finishEditedCategories();
}


void RecipeListViewModel::screenAppeared()
{
    // Without a category there is no list to name, so no view is logged.
    if (m_category)
        LoggedAnalyticsModifier(screenName(), QStringLiteral("View")).contentDidAppear();
}
