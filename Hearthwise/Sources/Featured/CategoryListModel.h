#pragma once

#include "Featured/KeyedListModel.h"
#include "Model/RecipeCategory.h"

#include <QtQml/qqmlregistration.h>

// Categories as rows for QML, keyed by id, with what a category row and its icon
// show. The id is the upper-case UUID text.
class CategoryListModel : public KeyedListModel<RecipeCategory>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen's model")

public:
    enum Role {
        CategoryIdRole = Qt::UserRole + 1,
        NameRole,
        NumberOfRecipesRole,
        IsStaticRole,
        IsSmartRole,
        ColorHexRole,
        ImageKindRole,
        ImageTextRole,
        ImageNumberRole,
        IsHiddenRole,
    };

    using KeyedListModel::KeyedListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};
