#pragma once

#include "Model/Recipe.h"

#include "Recipe/RowListModel.h"

#include <QtQml/qqmlregistration.h>

// The ingredient sections of the open recipe, one row per section in the recipe's
// order, nothing filtered. A reload changes only the rows that differ, so the screen
// keeps its place while the stored recipe is read again.
struct IngredientSectionViewModel
{
    QUuid id;
    std::optional<QString> title;
    QList<Recipe::IngredientSection::Ingredient> ingredientList;
    bool operator==(const IngredientSectionViewModel &) const = default;
};

class IngredientsViewModel : public RowListModel<IngredientSectionViewModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The recipe view model makes it")

public:
    enum Role { SectionIdRole = Qt::UserRole + 1, TitleRole, LinesRole };

    using SectionViewModel = IngredientSectionViewModel;
    using RowListModel::RowListModel;

    const QList<SectionViewModel> &sectionViewModelList() const { return rows(); }
    void setSections(const QList<Recipe::IngredientSection> &sections);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};
