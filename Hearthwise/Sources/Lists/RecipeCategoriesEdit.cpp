/*
 * Keeps three lists in step: what the store last gave, what the sheet made, and the offer merged
 * from both. received() rebuilds the offer, open() starts a recipe's choice, and close() ends it
 * and hands back the recipe id. Done reaches the owner through finished, and the owner calls
 * store(); cancelling drops the categories the sheet made.
 */
#include "Lists/RecipeCategoriesEdit.h"

#include "Categories/CategoryValues.h"
#include "Coding/UuidText.h"
#include "Data/CoreData/CoreDataService.h"

#include <algorithm>
#include <utility>

RecipeCategoriesEdit::RecipeCategoriesEdit(QObject *parent)
    : QObject(parent)
{
}

void RecipeCategoriesEdit::received(const QList<RecipeCategory> &categories)
{
    m_storeCategoryList = categories;
    // A category made in the sheet stays offered until it is saved or the sheet is
    // cancelled, whatever the store publishes meanwhile.
    QList<RecipeCategory> offered;
    // With C and B made in the sheet and A and B now stored, the offer is C, A, B: B comes from
    // the store and is not listed twice.
    for (const RecipeCategory &added : std::as_const(m_addedCategories)) {
        const bool stored = std::any_of(categories.begin(), categories.end(),
            [&](const RecipeCategory &category) { return category.id == added.id; });
        if (!stored)
            offered.append(added);
    }
    offered.append(categories);
    setAllCategoryList(offered);
}

void RecipeCategoriesEdit::setAllCategoryList(const QList<RecipeCategory> &categories)
{
    m_allCategoryList = categories;
    emit allCategoryListChanged();
}

void RecipeCategoriesEdit::open(const QUuid &recipeId, const QList<RecipeCategory> &chosen)
{
    m_recipeId = recipeId;
    m_chosen = chosen;
    emit editCategoriesChanged();
}

// Taking the id out makes a second call answer nothing, so a repeated Done writes nothing.
std::optional<QUuid> RecipeCategoriesEdit::close()
{
    const std::optional<QUuid> recipeId = std::exchange(m_recipeId, std::nullopt);
    m_chosen.clear();
    emit editCategoriesChanged();
    return recipeId;
}

// The category list goes first, because the recipe may be filed under a category that was made in
// the sheet.
void RecipeCategoriesEdit::store(CoreDataService &storage, const QUuid &recipeId,
    const QList<RecipeCategory> &categories)
{
    (void)storage.replaceCategoryList(m_allCategoryList, m_storeCategoryList);
    m_addedCategories.clear();
    storage.updateRecipeCategoryList(recipeId, categories);
}

QVariant RecipeCategoriesEdit::allCategoryListValue() const
{
    return QVariant::fromValue(m_allCategoryList);
}

void RecipeCategoriesEdit::setAllCategoryListValue(const QVariant &categories)
{
    setAllCategoryList(CategoryValues::unwrapList(categories));
}

QString RecipeCategoriesEdit::editCategoriesRecipeId() const
{
    return m_recipeId ? UuidText::toText(*m_recipeId) : QString();
}

QVariant RecipeCategoriesEdit::editCategoriesChosen() const
{
    return QVariant::fromValue(m_chosen);
}

void RecipeCategoriesEdit::setEditCategoriesChosen(const QVariant &categories)
{
    if (!m_recipeId)
        return;
    m_chosen = CategoryValues::unwrapList(categories);
    emit editCategoriesChanged();
}

void RecipeCategoriesEdit::addCategory(const QVariant &value)
{
    const std::optional<RecipeCategory> category = CategoryValues::unwrap(value);
    if (!category)
        return;
    m_addedCategories.prepend(*category);
    m_allCategoryList.prepend(*category);
    emit allCategoryListChanged();
}

void RecipeCategoriesEdit::cancelCategories()
{
    close();
    if (m_addedCategories.isEmpty())
        return;
    // Cleared first, or received() would put these categories back on the offer.
    m_addedCategories.clear();
    received(m_storeCategoryList);
}

void RecipeCategoriesEdit::finishEditedCategories()
{
    // Copied before close(), which empties m_chosen.
    const QList<RecipeCategory> chosen = m_chosen;
    if (const std::optional<QUuid> recipeId = close())
        emit finished(*recipeId, chosen);
}
