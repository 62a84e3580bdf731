#pragma once

#include "Data/CoreData/SqliteError.h"

#include "Model/RecipeCategory.h"

#include <QList>

#include <optional>

class SqliteDatabase;

// Fills a store with a collection of the benchmark's size: recipes with ten
// ingredients, eight steps, two categories and a 50 KB picture each, and thirty
// categories of which five are smart. Deterministic, so runs compare.
namespace StoreGenerator {

struct Shape
{
    int recipes = 10000;
    int ingredients = 10;
    int steps = 8;
    int categoriesPerRecipe = 2;
    int thumbnailBytes = 50 * 1024;
    int plainCategories = 25;
    int smartCategories = 5;
};

// The word the search looks for; about one recipe in twenty has it in its name or an
// ingredient.
QString searchTerm();

std::optional<SqliteError> fill(SqliteDatabase &database, const Shape &shape, QList<RecipeCategory> &categories);

} // namespace StoreGenerator
