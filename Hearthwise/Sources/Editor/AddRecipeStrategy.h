#pragma once

#include "Model/Recipe.h"

#include <QUrl>

#include <variant>

// How the recipe editor starts: a new recipe, an edit, a page to import, or a recipe
// found through Discover.
struct AddRecipeStrategy {
    struct New {
        bool operator==(const New &) const = default;
    };
    struct Url {
        QUrl url;
        bool operator==(const Url &) const = default;
    };
    struct Edit {
        Recipe recipe;
        bool operator==(const Edit &) const = default;
    };
    struct Discover {
        Recipe recipe;
        bool operator==(const Discover &) const = default;
    };

    std::variant<New, Url, Edit, Discover> value = New{};

    static AddRecipeStrategy new_() { return {New{}}; }
    bool isNew() const { return std::holds_alternative<New>(value); }
    bool operator==(const AddRecipeStrategy &) const = default;
};
