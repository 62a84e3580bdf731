/*
 * Keeps the home screen's recipe and category lists in step with the store, the settings and the
 * cloud sync state. Stored lists arrive through the two providers and replace the rows. Category
 * edits go the other way: they log an event, change the managed rows at once and then write to the
 * store, whose next list replaces them again. m_lastStored and m_addedSinceRead together record
 * which categories this model knows of, and are handed over with each list it writes.
 */
#include "Featured/FeaturedViewModel.h"

#include "Data/Analytics/AnalyticsGateway.h"
#include "Dependencies/Injected.h"
#include "Featured/CategoryEventParameters.h"
#include "Settings/AppSettings.h"

#include <QQmlEngine>

#include <algorithm>

FeaturedViewModel::FeaturedViewModel(Sources sources, QObject *parent)
    : QObject(parent)
    , m_sources(std::move(sources))
    , m_newRecipes(this)
    , m_allCategories(this)
    , m_visibleCategories(this)
{
    // The new recipes are those matched by the fetch request of the built-in "new" category.
    m_recipeProvider = std::make_unique<ListProvider<Recipe>>(m_sources.storage.get(),
                                                              RecipeCategory::new_().nsFetchRequest());
    m_sources.categoriesProvider->subscribe(this, [this](const QList<RecipeCategory> &stored) {
        categoriesPublished(stored);
    });
    // Slots run in the order they were connected, so the visible rows are already filtered afresh
    // when this model's own hideEmptyCategoriesChanged goes out.
    connect(m_sources.appSettings.get(), &AppSettings::hideEmptyCategoriesChanged, this,
            &FeaturedViewModel::publishVisible);
    connect(m_sources.appSettings.get(), &AppSettings::hideEmptyCategoriesChanged, this,
            &FeaturedViewModel::hideEmptyCategoriesChanged);
    m_recipeProvider->subscribe(this, [this](const QList<Recipe> &recipes) { recipesPublished(recipes); });
    connect(m_sources.appSettings.get(), &AppSettings::isCloudSyncEnabledChanged, this,
            &FeaturedViewModel::syncEnabledPublished);
    // The signal reports only later changes, so the present setting is fed in once by hand. The
    // placeholder starts with no known setting and therefore takes this first value as a change.
    syncEnabledPublished();
    connect(m_sources.storage.get(), &CoreDataService::cloudSyncStateChanged, this,
            &FeaturedViewModel::syncStatePublished);
    m_indicator = m_sources.storage->cloudSyncState() == CoreDataService::CloudSyncState::inProgress;
}

FeaturedViewModel::~FeaturedViewModel() = default;

FeaturedViewModel *FeaturedViewModel::create(QQmlEngine *, QJSEngine *)
{
    Sources sources{Injected<CoreDataService>().get(), Injected<AppSettings>().get(),
                    Injected<ListProvider<RecipeCategory>>().get()};
    // The object has no parent, so the caller must take ownership of it.
    return new FeaturedViewModel(std::move(sources));
}

QList<RecipeCategory> FeaturedViewModel::managedCategories(const QList<RecipeCategory> &stored)
{
    const std::optional<QString> uncategorised = RecipeCategory::noCategory().smartType;
    QList<RecipeCategory> managed;
    for (const RecipeCategory &category : stored) {
        // Kept are the categories without a smart type and two smart kinds, the default one and
        // the uncategorised one. Other smart categories are left out, and the stored order is
        // preserved.
        if (!category.smartType || *category.smartType == RecipeCategory::defaultSmartCategoryType()
            || category.smartType == uncategorised)
            managed.append(category);
    }
    return managed;
}

QList<RecipeCategory> FeaturedViewModel::visibleCategories(const QList<RecipeCategory> &managed, bool hideEmpty)
{
    QList<RecipeCategory> visible;
    for (const RecipeCategory &category : managed) {
        // A category marked hidden is dropped in either case; one with 0 recipes only while
        // hideEmpty is on.
        if (!category.isHidden && !(hideEmpty && category.numberOfRecipes < 1))
            visible.append(category);
    }
    return visible;
}

bool FeaturedViewModel::hideEmptyCategories() const
{
    return m_sources.appSettings->hideEmptyCategories();
}

void FeaturedViewModel::setHideEmptyCategories(bool hide)
{
    // Only the setting is written here. The lists and the property follow through the setting's
    // change signal.
    m_sources.appSettings->setHideEmptyCategories(hide);
}

std::optional<RecipeCategory> FeaturedViewModel::managedCategory(const QUuid &id) const
{
    for (const RecipeCategory &category : allCategories()) {
        if (category.id == id)
            return category;
    }
    return std::nullopt;
}

void FeaturedViewModel::categoriesPublished(const QList<RecipeCategory> &stored)
{
    // The state is sampled before the flags change, so isLoadedChanged goes out just for the list
    // that completes loading, and only after the rows are in place.
    const bool wasLoaded = isLoaded();
    m_lastStored = stored;
    // The fresh list becomes the new base for seenCategories(), so the additions noted since the
    // previous one are forgotten.
    m_addedSinceRead.clear();
    // This must be set before publishVisible(), which does nothing until a stored list has
    // arrived.
    m_hasStoredList = true;
    m_allCategories.setRows(managedCategories(stored));
    publishVisible();
    if (!wasLoaded && isLoaded())
        emit isLoadedChanged();
}

void FeaturedViewModel::recipesPublished(const QList<Recipe> &recipes)
{
    const bool wasLoaded = isLoaded();
    m_hasRecipeList = true;
    m_newRecipes.setRows(recipes);
    if (!wasLoaded && isLoaded())
        emit isLoadedChanged();
}

void FeaturedViewModel::publishVisible()
{
    if (!m_hasStoredList)
        return;
    // The visible rows are built from the last stored list, not from the managed rows, so an
    // addition or edit appears in them when the provider publishes it.
    m_visibleCategories.setRows(visibleCategories(managedCategories(m_lastStored),
                                                  m_sources.appSettings->hideEmptyCategories()));
}

void FeaturedViewModel::syncStatePublished()
{
    const CoreDataService::CloudSyncState state = m_sources.storage->cloudSyncState();
    m_indicator = state == CoreDataService::CloudSyncState::inProgress;
    // The indicator signal goes out for every sync state, even an unchanged one, while the
    // placeholder signal goes out only when its flag flips.
    emit showRecipesDownloadingIndicatorChanged();
    if (m_placeholder.syncStatePublished(state, newRecipeList().isEmpty()))
        emit showRecipesDownloadingPlaceholderChanged();
}

void FeaturedViewModel::syncEnabledPublished()
{
    if (m_placeholder.syncEnabledPublished(m_sources.appSettings->isCloudSyncEnabled(),
                                           m_sources.storage->cloudSyncState(), newRecipeList().isEmpty()))
        emit showRecipesDownloadingPlaceholderChanged();
}

QList<RecipeCategory> FeaturedViewModel::seenCategories() const
{
    return m_lastStored + m_addedSinceRead;
}

void FeaturedViewModel::storeList(const QList<RecipeCategory> &list)
{
    // The managed rows change first, so the screen shows the edit without waiting for the store.
    m_allCategories.setRows(list);
    // Failures are logged by the store; the provider's next list shows what is stored.
    (void)m_sources.storage->replaceCategoryList(list, seenCategories());
}

void FeaturedViewModel::addCategory(const RecipeCategory &category)
{
    AnalyticsGateway::logEvent(QStringLiteral("add_category"), CategoryEventParameters::described(category));
    QList<RecipeCategory> list = allCategories();
    list.prepend(category);
    // This has to come before storeList(), which passes seenCategories() to the store; otherwise
    // the new category would be missing from what this model has seen.
    m_addedSinceRead.append(category);
    storeList(list);
}

void FeaturedViewModel::updateCategory(const RecipeCategory &old, const RecipeCategory &edited)
{
    const auto &list = allCategories();
    // The category is matched by the old id. If it is gone from the managed list, nothing is
    // logged or stored.
    const auto found = std::find_if(list.begin(), list.end(), [&](const RecipeCategory &c) { return c.id == old.id; });
    if (found == list.end())
        return;
    // The place is kept as an index because it is used on a copy of the list and again in the
    // store call. It counts managed categories only.
    const qsizetype position = found - list.begin();
    AnalyticsGateway::logEvent(QStringLiteral("update_category"), CategoryEventParameters::described(edited));
    QList<RecipeCategory> changed = list;
    changed[position] = edited;
    m_allCategories.setRows(changed);
    (void)m_sources.storage->replaceCategory(edited, position);
}

void FeaturedViewModel::moveCategory(const QList<int> &offsets, int toOffset)
{
    const QList<RecipeCategory> &list = allCategories();
    QList<int> sorted = offsets;
    // Offsets are sorted, made unique and limited to real rows, so the moved categories keep their
    // list order. For A B C D E, offsets {3, 1} and toOffset 4, B and D are moved, A C E remain,
    // insertAt is 2 and the result is A C B D E.
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    sorted.removeIf([&](int offset) { return offset < 0 || offset >= list.size(); });
    if (sorted.isEmpty() || toOffset < 0 || toOffset > list.size())
        return;
    QList<RecipeCategory> moved;
    QList<RecipeCategory> rest;
    int insertAt = 0;
    for (int i = 0; i < list.size(); ++i) {
        // The position is noted before row i is placed, so it counts just the staying rows ahead
        // of the destination.
        if (i == toOffset)
            insertAt = int(rest.size());
        if (sorted.contains(i)) {
            AnalyticsGateway::logEvent(QStringLiteral("move_category"), CategoryEventParameters::named(list.at(i)));
            moved.append(list.at(i));
        } else {
            rest.append(list.at(i));
        }
    }
    // The loop never reaches the index past the last row, so a drop at the end is handled here:
    // toOffset 5 in the example gives A C E B D.
    if (toOffset == list.size())
        insertAt = int(rest.size());
    for (qsizetype i = 0; i < moved.size(); ++i)
        rest.insert(insertAt + i, moved.at(i));
    storeList(rest);
}

void FeaturedViewModel::deleteCategory(const RecipeCategory &category)
{
    QList<RecipeCategory> list = allCategories();
    // Matching by id means a copy with outdated fields still removes the right category; when none
    // matches, nothing is logged or stored. The removed one stays in seenCategories() until the
    // next stored list arrives.
    const qsizetype removed = list.removeIf([&](const RecipeCategory &c) { return c.id == category.id; });
    if (removed == 0)
        return;
    AnalyticsGateway::logEvent(QStringLiteral("delete_category"), CategoryEventParameters::named(category));
    storeList(list);
}
