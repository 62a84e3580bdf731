#pragma once

#include "Model/Recipe.h"

#include <QString>
#include <QUrl>

#include <optional>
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
    static AddRecipeStrategy url(const QUrl &url) { return {Url{url}}; }
    static AddRecipeStrategy edit(const Recipe &recipe) { return {Edit{recipe}}; }
    static AddRecipeStrategy discover(const Recipe &recipe) { return {Discover{recipe}}; }

    bool isNew() const { return std::holds_alternative<New>(value); }
    bool isEdit() const { return std::holds_alternative<Edit>(value); }
    // "new", "url", "edit" or "discover": also the "strategy" analytics value.
    QString identifier() const;
    // The recipe the strategy carries (edit, discover).
    std::optional<Recipe> recipe() const;
    bool operator==(const AddRecipeStrategy &) const = default;
};
