/*
 * Answers each tile's role from the rows KeyedListModel holds, and gives the names by which QML
 * delegates read them.
 */
#include "Featured/RecipeTileListModel.h"

#include "Coding/UuidText.h"
#include "Lists/RecipeThumbnailProvider.h"

QVariant RecipeTileListModel::data(const QModelIndex &index, int role) const
{
    // An invalid or out-of-range index gets an empty value here, before rows().at() is reached.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Recipe &recipe = rows().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return recipe.name;
    case RecipeIdRole:
        return UuidText::toText(recipe.id);
    case CookingTimeRole:
        // Without a cooking time QML still receives a string, an empty one.
        return recipe.cookingTimeText().value_or(QString());
    case ThumbnailRole:
        return RecipeThumbnailProvider::source(recipe.id, recipe.modified);
    }
    return {};
}

QHash<int, QByteArray> RecipeTileListModel::roleNames() const
{
    return {
        {RecipeIdRole, "recipeId"},
        {NameRole, "name"},
        {CookingTimeRole, "cookingTime"},
        {ThumbnailRole, "thumbnail"},
    };
}
