/*
 * Translates category rows into the values QML reads through named roles. data() picks the row,
 * converts what QML cannot use directly (the id and the image kind become text), and answers an
 * unknown role with an empty variant.
 */
#include "Featured/CategoryListModel.h"

#include "Coding/UuidText.h"

namespace {

QString imageKindName(RecipeCategory::ImageKind::Case kind)
{
    // Without a default label, the compiler can warn when an enumerator has no name here. A value
    // outside the enumeration gives a null string.
    switch (kind) {
    case RecipeCategory::ImageKind::Case::systemImage:
        return QStringLiteral("systemImage");
    case RecipeCategory::ImageKind::Case::categoryImage:
        return QStringLiteral("categoryImage");
    case RecipeCategory::ImageKind::Case::emoji:
        return QStringLiteral("emoji");
    }
    return {};
}

} // namespace

QVariant CategoryListModel::data(const QModelIndex &index, int role) const
{
    // The list is flat, so an index with a parent is refused along with one out of range;
    // rows().at() relies on this check.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const RecipeCategory &category = rows().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return category.name;
    case CategoryIdRole:
        return UuidText::toText(category.id);
    case NumberOfRecipesRole:
        return category.numberOfRecipes;
    case IsStaticRole:
        return category.isStatic();
    case IsSmartRole:
        return category.smartType.has_value();
    case ColorHexRole:
        // A qint64 holds any unsigned 32-bit value as a positive number, which an int could not.
        return qint64(category.colorHex);
    case ImageKindRole:
        return imageKindName(category.image.kind);
    case ImageTextRole:
        return category.image.text;
    case ImageNumberRole:
        return category.image.number;
    case IsHiddenRole:
        return category.isHidden;
    }
    return {};
}

QHash<int, QByteArray> CategoryListModel::roleNames() const
{
    return {
        {CategoryIdRole, "categoryId"},
        {NameRole, "name"},
        {NumberOfRecipesRole, "numberOfRecipes"},
        {IsStaticRole, "isStatic"},
        {IsSmartRole, "isSmart"},
        {ColorHexRole, "colorHex"},
        {ImageKindRole, "imageKind"},
        {ImageTextRole, "imageText"},
        {ImageNumberRole, "imageNumber"},
        {IsHiddenRole, "isHidden"},
    };
}
