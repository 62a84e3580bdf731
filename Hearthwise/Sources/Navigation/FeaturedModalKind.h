#pragma once

#include "Editor/AddRecipeStrategy.h"
#include "Model/RecipeCategory.h"

#include <QString>

#include <optional>

// The sheet the Featured screen shows: the recipe editor, the category editor, the
// welcome or what's-new sheet, or the profile.
struct FeaturedModalKind {
    enum class Kind { addRecipe, editCategory, whatsNew, profile };

    Kind kind = Kind::profile;
    AddRecipeStrategy strategy;               // addRecipe
    std::optional<RecipeCategory> category;   // editCategory
    // whatsNew: the version key of an update's content; absent for the welcome.
    std::optional<QString> whatsNewVersion;

    static FeaturedModalKind addRecipe(AddRecipeStrategy strategy) { return {Kind::addRecipe, std::move(strategy), {}, {}}; }
    // A new category for none.
    static FeaturedModalKind editCategory(std::optional<RecipeCategory> category)
    {
        return {Kind::editCategory, {}, std::move(category), {}};
    }
    static FeaturedModalKind welcome() { return {Kind::whatsNew, {}, {}, {}}; }
    static FeaturedModalKind whatsNewUpdate(QString version) { return {Kind::whatsNew, {}, {}, std::move(version)}; }
    static FeaturedModalKind profile() { return {Kind::profile, {}, {}, {}}; }

    // "addRecipe", "editCategory", "whatsNew", "profile": what QML switches on.
    QString kindName() const;
    bool operator==(const FeaturedModalKind &) const = default;
};
