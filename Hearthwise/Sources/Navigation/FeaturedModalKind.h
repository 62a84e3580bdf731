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
    QString whatsNewVersion;                  // whatsNew: the content's version key

    static FeaturedModalKind addRecipe(AddRecipeStrategy strategy) { return {Kind::addRecipe, std::move(strategy), {}, {}}; }
    static FeaturedModalKind profile() { return {Kind::profile, {}, {}, {}}; }

    // "addRecipe", "editCategory", "whatsNew", "profile": what QML switches on.
    QString kindName() const;
    bool operator==(const FeaturedModalKind &) const = default;
};
