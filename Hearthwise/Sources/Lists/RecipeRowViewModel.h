#pragma once

#include "Data/CoreData/EntityConvertible.h"
#include "Model/Recipe.h"

#include <QString>
#include <QUuid>

#include <optional>

// The row of every recipe list of the app (the lists, search, the home screen's
// tiles): the few values a row shows, prepared when the row is built, and the
// recipe it was built from. Rows of long lists are read with the recipe's own
// fields only (RecipeLoadStrategy::fields): no sections, steps, categories or
// pictures. What needs more of the recipe loads it by id, and row actions write
// through the store's targeted writes, so a row never writes a stale copy back.
struct RecipeRowViewModel
{
    QString name;
    std::optional<QString> cookingTime; // Recipe::cookingTimeText(); none below one second
    bool isFavorite = false;
    Recipe recipe;

    // No row for a recipe without id, creation date, modification date or name.
    [[nodiscard]] static std::optional<RecipeRowViewModel> make(Recipe recipe);

    QUuid id() const { return recipe.id; }

    // The row's identity for lists and hashing: same recipe, same modification date.
    bool operator==(const RecipeRowViewModel &other) const
    {
        return recipe.id == other.recipe.id && recipe.modified == other.recipe.modified;
    }
    // Whether a list must replace `other` by this row: any field of the recipe the row
    // holds differs. A favourite toggled or a recipe opened leaves `modified` alone,
    // and its row must still change.
    bool sameContent(const RecipeRowViewModel &other) const;
};

size_t qHash(const RecipeRowViewModel &row, size_t seed = 0);

template <>
struct EntityConvertible<RecipeRowViewModel>
{
    using Entity = Recipe;
    static constexpr RecipeLoadStrategy loadStrategy = RecipeLoadStrategy::fields;
    [[nodiscard]] static std::optional<RecipeRowViewModel> convert(const Recipe &recipe) { return RecipeRowViewModel::make(recipe); }
};
