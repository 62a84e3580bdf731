#pragma once

#include "Navigation/NavigationModel.h"
#include "Navigation/UserActivity.h"

#include "Model/Recipe.h"
#include "Model/RecipeCategory.h"

#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <optional>

class SavoroLink;

// The four roads into the app's navigation: "savoro" links, the category and recipe
// user activities, and search-index hits. Each road reports itself to analytics,
// validates its input and then writes the navigation model; input that does not
// validate changes nothing.
class NavigationRouter
{
public:
    using EventSink = std::function<void(const QString &event, const QVariantMap &parameters)>;
    // Store look-ups by object URI, for search-index hits.
    struct StoreLookup {
        std::function<std::optional<Recipe>(const QUrl &)> recipe;
        std::function<std::optional<RecipeCategory>(const QUrl &)> category;
    };

    NavigationRouter(NavigationModel &model, EventSink events, StoreLookup store);

    void handleOpenURL(const QString &rawUrl);
    // Any of the three activity types; another type is reported and ignored.
    void continueUserActivity(const UserActivity &activity);

    void continueCategoryActivity(const UserActivity &activity);
    void continueRecipeDetailActivity(const UserActivity &activity);
    void continueSpotlightActivity(const UserActivity &activity);

private:
    void openRecipeLink(const SavoroLink &link);
    void openAllRecipe(const SavoroLink &link, const NavigationModel::RecipeSelection &recipe);
    void reportActivity(const UserActivity &activity);

    NavigationModel &m_model;
    EventSink m_events;
    StoreLookup m_store;
};
