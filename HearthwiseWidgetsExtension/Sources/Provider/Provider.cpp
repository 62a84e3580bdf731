/*
 * Builds the entries a widget shows, either from made-up recipes or from the store. A timeline
 * request wraps a snapshot request, which checks the configured identifier and then has the store
 * read the category, its sort and its recipes. Whatever goes wrong on the way, the caller still
 * gets an entry, one without a category.
 */
#include "Provider.h"

#include "WidgetImage.h"

#include "Coding/UuidText.h"
#include "Data/Analytics/AnalyticsGateway.h"
#include "Data/CoreData/CoreDataService.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Logging/ProgramLoggers.h"
#include "Settings/UserDefault.h"
#include "Settings/UserDefaults.h"

namespace Widgets {

namespace {

CategoryRecipesEntry unavailableEntry()
{
    ProgramLoggers::widget().info("[Provider] Failed get category", Scrivano::Category::general);
    return CategoryRecipesEntry{QDateTime::currentDateTimeUtc(), std::nullopt, {}};
}

QString savedSortKey(const QUuid &categoryId)
{
    return QStringLiteral("RecipeListView.") + UuidText::toText(categoryId) + QStringLiteral(".selectedRecipe");
}

} // namespace

Provider::Provider(Services services)
    : m_dependencies(AppTarget::widgetExtension)
{
    // Returns before analytics and the remaining services are set up.
    if (services == Services::storeOnly) {
        m_dependencies.configureStoreResolver();
        return;
    }
    AnalyticsGateway::setup();
    m_dependencies.configureDependenciesResolver();
}

CategoryRecipesEntry Provider::placeholder(WidgetFamily family) const
{
    // Needs no store read, so the entry is returned directly; systemLarge, for example, gets
    // "Recipe 0" to "Recipe 5".
    return CategoryRecipesEntry{QDateTime::currentDateTimeUtc(), RecipeCategory::favorite(),
        placeholderRecipes(recipeCount(family))};
}

QList<RecipeViewModel> Provider::placeholderRecipes(int count)
{
    QList<RecipeViewModel> recipes;
    for (int i = 0; i < count; ++i)
        recipes.append({QUuid::createUuid(), QStringLiteral("Recipe ") + QString::number(i),
            WidgetImage::placeholderPhoto()});
    return recipes;
}

// Handed to the store as a callback by loadEntry. It reads the defaults again at each call, which
// is why a newly saved sort counts at the next request.
Sort Provider::chosenSort(const RecipeCategory &category)
{
    const UserDefault<std::optional<Sort>> saved(savedSortKey(category.id), UserDefaults::shared());
    if (std::optional<Sort> sort = saved.value())
        return *sort;
    // A smart rule need not carry a sort, so both levels are tested.
    if (category.smartPredicate && category.smartPredicate->sort)
        return *category.smartPredicate->sort;
    return Sort(Sort::Kind::name, true);
}

void Provider::getSnapshot(const CategorySelectionIntent &configuration, WidgetFamily family,
    EntryCompletion completion)
{
    ProgramLoggers::widget().info("[Provider] Reloading snapshot", Scrivano::Category::general);
    // Either case of the hexadecimal digits names the same category.
    const std::optional<QUuid> id = configuration.category
                                        ? UuidText::fromText(configuration.category->identifier)
                                        : std::nullopt;
    // No category and an identifier that is not a UUID end alike. The completion then runs before
    // getSnapshot returns, so a caller must be ready for it by the time it asks.
    if (!id) {
        completion(unavailableEntry());
        return;
    }
    loadEntry(*id, family, std::move(completion));
}

// The work has two steps: the callback given to the store builds the entry, and the function it
// returns delivers it. Both capture values and not the provider itself.
void Provider::loadEntry(const QUuid &id, WidgetFamily family, EntryCompletion completion)
{
    auto store = MainDependenciesResolver::instance().resolve<CoreDataService>();
    // The pictures are decoded on the store's queue with the read, so that a widget drawn
    // at start-up has them while its layouts load on this thread.
    store->loadCategoryRecipes(id, &Provider::chosenSort, recipeCount(family), RecipeLoadStrategy::widget,
        [family, completion](const std::optional<RecipeCategory> &category,
            const QList<Recipe> &recipes) -> std::function<void()> {
            // The empty entry is made at delivery, so its date and log line belong to that moment.
            if (!category)
                return [completion] { completion(unavailableEntry()); };
            CategoryRecipesEntry entry{QDateTime::currentDateTimeUtc(), category, {}};
            for (const Recipe &recipe : recipes) {
                std::optional<QImage> image;
                // Families without pictures skip the decoding and leave the image unset; for the
                // others widgetImage falls back to a stock picture.
                if (showsImages(family))
                    image = WidgetImage::widgetImage(recipe.thumbnailData);
                entry.recipes.append({recipe.id, recipe.name, std::move(image)});
            }
            return [completion, entry = std::move(entry)] { completion(entry); };
        });
}

void Provider::getTimeline(const CategorySelectionIntent &configuration, WidgetFamily family,
    TimelineCompletion completion)
{
    ProgramLoggers::widget().info("[Provider] Reloading timeline", Scrivano::Category::general);
    // The timeline has exactly one entry even when the category is unavailable, so taking its
    // first entry is valid.
    getSnapshot(configuration, family, [completion](const CategoryRecipesEntry &entry) {
        completion(Timeline{{entry}, Timeline::ReloadPolicy::never});
    });
}

} // namespace Widgets
