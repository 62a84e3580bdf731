#pragma once

#include "SqliteError.h"

#include "Model/Recipe.h"
#include "Model/RecipeCategory.h"

#include <variant>

class SqliteDatabase;

// Inserts new rows for records, children with their `index`; a recipe is filed in the
// stored categories that have the ids of its category list. The caller holds the
// transaction. The store's saving (updates, images scaled, history) builds on this.
namespace EntityInserter {

[[nodiscard]] std::variant<qint64, SqliteError> insertCategory(SqliteDatabase &database, const RecipeCategory &category,
    qint64 index);
[[nodiscard]] std::variant<qint64, SqliteError> insertRecipe(SqliteDatabase &database, const Recipe &recipe, bool withImages);

} // namespace EntityInserter
