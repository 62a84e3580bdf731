#include "Featured/RecipeTileListModel.h"

#include "Coding/UuidText.h"

QVariant RecipeTileListModel::data(const QModelIndex &index, int role) const
{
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
        return recipe.cookingTimeText().value_or(QString());
    case ThumbnailRole:
        return thumbnailSource(recipe);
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

QString RecipeTileListModel::thumbnailSource(const Recipe &recipe)
{
    return QStringLiteral("image://thumb/") + UuidText::toText(recipe.id) + u'/'
        + QString::number(recipe.modified.toMSecsSinceEpoch());
}
