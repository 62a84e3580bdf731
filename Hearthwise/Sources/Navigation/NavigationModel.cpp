/*
 * Holds the navigation fields behind setters that store first and then signal, so a listener reads
 * the new value. QML reaches the same fields through text: the name setters turn raw values into
 * items and call the typed setters, and the ID getters turn optionals into UUID text. No
 * single-field setter touches another field; select() is the one that writes two.
 */
#include "Navigation/NavigationModel.h"

#include "Coding/UuidText.h"

namespace {

// Serves both selection structs, as each has an id; the search recipe is a bare id and is handled
// in searchRecipeText().
template <typename Selection>
QString idText(const std::optional<Selection> &selection)
{
    return selection ? UuidText::toText(selection->id) : QString();
}

} // namespace

NavigationModel::NavigationModel(QObject *parent)
    : QObject(parent)
{
}

void NavigationModel::setMenu(std::optional<NavigationItem> value)
{
    m_menu = value;
    emit menuChanged();
}

void NavigationModel::setTabs(NavigationItem value)
{
    m_tabs = value;
    emit tabsChanged();
}

void NavigationModel::setFeaturedModal(std::optional<FeaturedModalKind> value)
{
    m_featuredModal = std::move(value);
    emit featuredModalChanged();
}

void NavigationModel::setNewRecipe(std::optional<RecipeSelection> value)
{
    m_newRecipe = value;
    emit newRecipeChanged();
}

void NavigationModel::setCategory(std::optional<CategorySelection> value)
{
    m_category = value;
    emit categoryChanged();
}

void NavigationModel::setCategoryRecipe(std::optional<RecipeSelection> value)
{
    m_categoryRecipe = value;
    emit categoryRecipeChanged();
}

void NavigationModel::setAllRecipe(std::optional<RecipeSelection> value)
{
    m_allRecipe = value;
    emit allRecipeChanged();
}

void NavigationModel::setFavoriteRecipe(std::optional<RecipeSelection> value)
{
    m_favoriteRecipe = value;
    emit favoriteRecipeChanged();
}

void NavigationModel::setSearchRecipe(std::optional<QUuid> value)
{
    m_searchRecipe = value;
    emit searchRecipeChanged();
}

void NavigationModel::setRecipeStepIndex(std::optional<qint64> value)
{
    m_recipeStepIndex = value;
    emit recipeStepIndexChanged();
}

void NavigationModel::select(NavigationItem item)
{
    // Directly connected listeners of menuChanged run while the tabs still hold the old item.
    setMenu(item);
    setTabs(item);
}

QString NavigationModel::menuName() const
{
    return m_menu ? m_menu->rawValue() : QString();
}

void NavigationModel::setMenuName(const QString &rawValue)
{
    // A raw value that names no item clears the menu selection.
    setMenu(NavigationItem::fromRawValue(rawValue));
}

void NavigationModel::setTabsName(const QString &rawValue)
{
    // The tabs cannot be empty, so an unknown name leaves them as they are and nothing is
    // signalled.
    if (const std::optional<NavigationItem> item = NavigationItem::fromRawValue(rawValue))
        setTabs(*item);
}

QString NavigationModel::featuredModalName() const
{
    return m_featuredModal ? m_featuredModal->kindName() : QString();
}

QString NavigationModel::newRecipeID() const
{
    return idText(m_newRecipe);
}

QString NavigationModel::categoryID() const
{
    return idText(m_category);
}

QString NavigationModel::categoryRecipeID() const
{
    return idText(m_categoryRecipe);
}

QString NavigationModel::allRecipeID() const
{
    return idText(m_allRecipe);
}

QString NavigationModel::favoriteRecipeID() const
{
    return idText(m_favoriteRecipe);
}

QString NavigationModel::searchRecipeText() const
{
    return m_searchRecipe ? UuidText::toText(*m_searchRecipe) : QString();
}

QVariant NavigationModel::recipeStepIndexValue() const
{
    // An invalid QVariant reaches QML as undefined, which keeps no step apart from step 0.
    return m_recipeStepIndex ? QVariant::fromValue(*m_recipeStepIndex) : QVariant();
}
