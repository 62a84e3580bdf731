/*
 * Answers the widget's category questions from the recipe store. The constructor configures the
 * dependencies, from which both store requests take the store; they wait until it has settled,
 * load the category list and pass the converted result to the completion. If the store failed to
 * load, the options shrink to two fixed categories and a resolution gives no result. The default
 * category needs no store.
 */
#include "IntentHandler.h"

#include "Data/Analytics/AnalyticsGateway.h"
#include "Data/CoreData/CoreDataService.h"
#include "Data/CoreData/StoreReadiness.h"
#include "Dependencies/MainDependenciesResolver.h"
#include "Model/RecipeCategory.h"


IntentHandler::IntentHandler(AppTarget target)
    : m_dependencies(target)
{
    AnalyticsGateway::setup();
    m_dependencies.configureDependenciesResolver();
}

namespace {

QList<RecipeCategory> uncountedStatics()
{
    return {RecipeCategory::new_(), RecipeCategory::favorite()};
}

} // namespace

void IntentHandler::provideCategoryOptionsCollection(
    std::function<void(const CategoryOptionsCollection &)> completion)
{
    auto store = MainDependenciesResolver::instance().resolve<CoreDataService>();
    // The callbacks capture the store and the completion but not this handler, so they do not
    // depend on it still existing when they run.
    StoreReadiness::whenSettled(*store, [store, completion] {
        // Settled does not mean loaded: a failed store also gets here, and the completion must
        // still be called, or the caller would wait for an answer.
        if (store->loadState() == CoreDataService::LoadState::failed) {
            completion(CategoryOptionsCollection::fromCategories(uncountedStatics()));
            return;
        }
        store->loadAllCategoryList([completion](const QList<RecipeCategory> &categories) {
            completion(CategoryOptionsCollection::fromCategories(categories));
        });
    });
}

void IntentHandler::resolveCategory(const std::optional<QString> &identifier,
                                    std::function<void(const std::optional<CategoryResolutionResult> &)> completion)
{
    auto store = MainDependenciesResolver::instance().resolve<CoreDataService>();
    StoreReadiness::whenSettled(*store, [store, identifier, completion] {
        if (store->loadState() == CoreDataService::LoadState::failed) {
            // Nothing is passed instead of unsupported, because without a category list the
            // identifier cannot be judged.
            completion(std::nullopt);
            return;
        }
        store->loadAllCategoryList([identifier, completion](const QList<RecipeCategory> &categories) {
            // The options are built from the list just loaded, so a category deleted since it was
            // chosen resolves to unsupported.
            completion(CategoryResolutionResult::resolve(identifier, CategoryOptionsCollection::fromCategories(categories)));
        });
    });
}

Category IntentHandler::defaultCategory()
{
    Category category = Category::intentCategory(RecipeCategory::new_());
    // No store is asked here, so the count is set to 0 whatever the static category carries.
    category.numberOfRecipes = 0;
    return category;
}
