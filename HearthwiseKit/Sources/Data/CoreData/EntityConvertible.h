#pragma once

#include "RecipeLoadStrategy.h"

#include "Model/Recipe.h"
#include "Model/RecipeCategory.h"

#include <optional>

// What a list provider of T reads from the store and how it makes a T of it. `Entity`
// is the stored record read (Recipe or RecipeCategory); convert() may yield nothing,
// and such records are left out. A type of the app (a row model) specialises it with
// Entity = Recipe, and may name the load strategy its records need (`loadStrategy`;
// `RecipeLoadStrategy::full` when it names none).
template <typename T>
struct EntityConvertible;

template <>
struct EntityConvertible<Recipe>
{
    using Entity = Recipe;
    [[nodiscard]] static std::optional<Recipe> convert(const Recipe &recipe) { return recipe; }
};

template <>
struct EntityConvertible<RecipeCategory>
{
    using Entity = RecipeCategory;
    [[nodiscard]] static std::optional<RecipeCategory> convert(const RecipeCategory &category) { return category; }
};

// The load strategy a list provider of T reads its recipes with.
template <typename T>
constexpr RecipeLoadStrategy recipeLoadStrategy()
{
    if constexpr (requires { EntityConvertible<T>::loadStrategy; })
        return EntityConvertible<T>::loadStrategy;
    else
        return RecipeLoadStrategy::full;
}
