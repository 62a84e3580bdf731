#pragma once

#include "Category.h"

#include <QByteArray>
#include <QList>

#include <optional>

class RecipeCategory;

// The categories offered to the widget's configuration, in titled sections.
struct CategoryOptionsCollection
{
    struct Section
    {
        std::optional<QString> title;
        QList<Category> categories;
        bool operator==(const Section &other) const = default;
    };
    QList<Section> sections;
    bool operator==(const CategoryOptionsCollection &other) const = default;

    // Always two sections: the static categories (by identifier) in delivered order
    // without a title, then every other category under "Recipe.Categories".
    static CategoryOptionsCollection fromCategories(const QList<RecipeCategory> &delivered);

    // {"sections":[{"title":null,"categories":[{"identifier":...},...]},...]}
    QByteArray json() const;
    // Reads that form back; nothing when it is not that form.
    static std::optional<CategoryOptionsCollection> fromJson(const QByteArray &json);
};
