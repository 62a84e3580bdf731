#pragma once

#include "Featured/KeyedListModel.h"
#include "Model/Recipe.h"

#include <QtQml/qqmlregistration.h>

// Recipes as picture tiles for QML, keyed by id: the name, the cooking time ready
// for display (empty without a positive time) and the thumbnail's address, which
// changes whenever the recipe does so that an edited picture is read again.
class RecipeTileListModel : public KeyedListModel<Recipe>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen's model")

public:
    enum Role {
        RecipeIdRole = Qt::UserRole + 1,
        NameRole,
        CookingTimeRole,
        ThumbnailRole,
    };

    using KeyedListModel::KeyedListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};
