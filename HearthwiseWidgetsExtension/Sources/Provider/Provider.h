#pragma once

#include "CategoryRecipesEntry.h"
#include "WidgetFamily.h"

#include "Dependencies/ExtensionDependencies.h"
#include "Intent/CategorySelectionIntent.h"
#include "Model/Sort.h"

#include <functional>

namespace Widgets {

// The widget's timeline provider: it reads the configured category and its first
// recipes from the shared store. It keeps no state between requests, so a sort chosen
// in the app shows at the next reload.
class Provider
{
public:
    struct Timeline
    {
        QList<CategoryRecipesEntry> entries;
        // Timelines are rebuilt when the store changes, never on a schedule.
        enum class ReloadPolicy { never } policy = ReloadPolicy::never;
    };
    using EntryCompletion = std::function<void(const CategoryRecipesEntry &)>;
    using TimelineCompletion = std::function<void(const Timeline &)>;

    // What a provider starts: every service of the extension (hosting widgets), or only
    // the store (a widget drawn once to a file, which reports nothing and reads only the
    // store and the shared defaults).
    enum class Services { all, storeOnly };

    // Registers the widget host's services and installs them behind the resolver.
    explicit Provider(Services services = Services::all);

    // The gallery's preview: the favourites with placeholder recipes and photos.
    CategoryRecipesEntry placeholder(WidgetFamily family) const;
    // Delivers the configured category with at most recipeCount(family) recipes, or an
    // entry without a category when it cannot be shown; on the caller's event loop.
    void getSnapshot(const CategorySelectionIntent &configuration, WidgetFamily family, EntryCompletion completion);
    // The snapshot as a timeline of that one entry.
    void getTimeline(const CategorySelectionIntent &configuration, WidgetFamily family,
        TimelineCompletion completion);

    // "Recipe 0" ... "Recipe <count-1>", each with the placeholder photo.
    static QList<RecipeViewModel> placeholderRecipes(int count);
    // The list's saved sort (under "RecipeListView.<id>.selectedRecipe" in the shared
    // defaults), then the smart rule's, then by name ascending.
    static Sort chosenSort(const RecipeCategory &category);

private:
    void loadEntry(const QUuid &id, WidgetFamily family, EntryCompletion completion);

    ExtensionDependencies m_dependencies;
};

} // namespace Widgets
