#include "Navigation/NavigationRouter.h"

#include "Coding/UuidText.h"
#include "Model/Deeplink.h"
#include "Navigation/SavoroLink.h"

namespace {

[[nodiscard]] std::optional<QUuid> uuidValue(const std::optional<QString> &text)
{
    return text ? UuidText::fromText(*text) : std::nullopt;
}

[[nodiscard]] std::optional<QUuid> activityId(const UserActivity &activity)
{
    const QVariant id = activity.userInfo.value(QStringLiteral("id"));
    if (id.typeId() != QMetaType::QString)
        return std::nullopt;
    return UuidText::fromText(id.toString());
}

} // namespace

NavigationRouter::NavigationRouter(NavigationModel &model, EventSink events, StoreLookup store)
    : m_model(model)
    , m_events(std::move(events))
    , m_store(std::move(store))
{
}

void NavigationRouter::handleOpenURL(const QString &rawUrl)
{
    if (m_events)
        m_events(QStringLiteral("app_open_url"), {{QStringLiteral("url"), rawUrl}});
    const std::optional<SavoroLink> link = SavoroLink::parse(rawUrl);
    if (!link)
        return;
    switch (link->host()) {
    case SavoroLink::Host::newRecipe:
        m_model.select(NavigationItem::featured);
        m_model.setFeaturedModal(FeaturedModalKind::addRecipe(AddRecipeStrategy::new_()));
        return;
    case SavoroLink::Host::profile:
        m_model.select(NavigationItem::featured);
        m_model.setFeaturedModal(FeaturedModalKind::profile());
        return;
    case SavoroLink::Host::recipe:
        openRecipeLink(*link);
        return;
    }
}

void NavigationRouter::openRecipeLink(const SavoroLink &link)
{
    const std::optional<QString> tabText = link.queryValue(Deeplink::tab);
    const std::optional<NavigationItem> tab = tabText ? NavigationItem::fromRawValue(*tabText) : std::nullopt;
    if (!tab)
        return;
    const CategoryOpenPoint categoryPoint = CategoryOpenPoint::fromRawValue(
        link.queryValue(Deeplink::categoryOpenPoint).value_or(QString())).value_or(CategoryOpenPoint::unknown);
    const RecipeOpenPoint recipePoint = RecipeOpenPoint::fromRawValue(
        link.queryValue(Deeplink::recipeOpenPoint).value_or(QString())).value_or(RecipeOpenPoint::unknown);
    const std::optional<QUuid> recipeID = uuidValue(link.queryValue(Deeplink::recipeID));

    m_model.select(*tab);
    switch (tab->value()) {
    case NavigationItem::featured:
        if (const std::optional<QUuid> categoryID = uuidValue(link.queryValue(Deeplink::categoryID))) {
            m_model.setCategory(NavigationModel::CategorySelection{*categoryID, categoryPoint});
            if (recipeID)
                m_model.setCategoryRecipe(NavigationModel::RecipeSelection{*recipeID, recipePoint});
        } else if (recipeID) {
            m_model.setNewRecipe(NavigationModel::RecipeSelection{*recipeID, recipePoint});
        }
        break;
    case NavigationItem::discover:
        return;
    case NavigationItem::all:
        if (recipeID)
            openAllRecipe(link, NavigationModel::RecipeSelection{*recipeID, recipePoint});
        break;
    case NavigationItem::favorite:
        if (recipeID)
            m_model.setFavoriteRecipe(NavigationModel::RecipeSelection{*recipeID, recipePoint});
        break;
    case NavigationItem::search:
        if (recipeID)
            m_model.setSearchRecipe(*recipeID);
        break;
    }
}

void NavigationRouter::openAllRecipe(const SavoroLink &link, const NavigationModel::RecipeSelection &recipe)
{
    m_model.setAllRecipe(recipe);
    // Only links into All carry a step. The step belongs to the link that names it: one
    // without a step must not leave the recipe it opens scrolled to a step an earlier
    // link asked for. Links into the other tabs leave the step alone.
    std::optional<qint64> step;
    if (const std::optional<QString> stepText = link.queryValue(Deeplink::recipeStep))
        step = SavoroLink::stepNumber(*stepText);
    m_model.setRecipeStepIndex(step ? std::optional<qint64>(*step - 1) : std::nullopt);
}

void NavigationRouter::continueUserActivity(const UserActivity &activity)
{
    if (activity.type == UserActivity::categoryType)
        continueCategoryActivity(activity);
    else if (activity.type == UserActivity::recipeDetailType)
        continueRecipeDetailActivity(activity);
    else if (activity.type == UserActivity::searchableItemType)
        continueSpotlightActivity(activity);
    else
        reportActivity(activity);
}

void NavigationRouter::reportActivity(const UserActivity &activity)
{
    if (!m_events)
        return;
    QVariantMap parameters = activity.userInfo;
    parameters.insert(QStringLiteral("activity_type"), activity.type);
    m_events(QStringLiteral("app_continue_user_activity"), parameters);
}

void NavigationRouter::continueCategoryActivity(const UserActivity &activity)
{
    reportActivity(activity);
    const std::optional<QUuid> id = activityId(activity);
    if (!id)
        return;
    if (*id == RecipeCategory::all().id) {
        m_model.select(NavigationItem::all);
    } else if (*id == RecipeCategory::favorite().id) {
        m_model.select(NavigationItem::favorite);
    } else {
        m_model.select(NavigationItem::featured);
        m_model.setCategory(NavigationModel::CategorySelection{*id, CategoryOpenPoint::spotlightSearch});
    }
}

void NavigationRouter::continueRecipeDetailActivity(const UserActivity &activity)
{
    reportActivity(activity);
    const std::optional<QUuid> id = activityId(activity);
    if (!id)
        return;
    m_model.select(NavigationItem::all);
    m_model.setAllRecipe(NavigationModel::RecipeSelection{*id, RecipeOpenPoint::spotlightSearch});
}

void NavigationRouter::continueSpotlightActivity(const UserActivity &activity)
{
    reportActivity(activity);
    const QVariant identifier = activity.userInfo.value(UserActivity::searchableItemIdentifierKey);
    if (identifier.typeId() != QMetaType::QString)
        return;
    const QUrl uri(identifier.toString(), QUrl::StrictMode);
    if (!uri.isValid() || uri.scheme().isEmpty())
        return;
    const QString path = uri.path();
    if (path.contains(u"Recipe") && m_store.recipe) {
        if (const std::optional<Recipe> recipe = m_store.recipe(uri)) {
            m_model.select(NavigationItem::all);
            m_model.setAllRecipe(NavigationModel::RecipeSelection{recipe->id, RecipeOpenPoint::spotlightSearch});
            return;
        }
    }
    if (path.contains(u"Category") && m_store.category) {
        if (const std::optional<RecipeCategory> category = m_store.category(uri)) {
            m_model.select(NavigationItem::featured);
            m_model.setCategory(NavigationModel::CategorySelection{category->id, CategoryOpenPoint::spotlightSearch});
        }
    }
}
