#pragma once

#include "CompiledQuery.h"
#include "FreshIdentifiers.h"
#include "RecipeLoadStrategy.h"
#include "SqliteError.h"

#include "Model/Recipe.h"

#include <QHash>
#include <QList>

#include <optional>

class SqliteDatabase;
class SqliteStatement;

// Reads stored recipes as records with a load strategy. A list costs one statement for
// the recipes and one per kind of child (sections, ingredients, steps, categories,
// pictures), never one per recipe. Children come in `index` order and get new
// identifiers on every read; a recipe without `id`, `created`, `modified` or `name` is
// left out.
class RecipeEntityReader
{
public:
    explicit RecipeEntityReader(SqliteDatabase &database);

    [[nodiscard]] std::optional<SqliteError> read(const CompiledQuery &query, RecipeLoadStrategy strategy, QList<Recipe> &recipes);

private:
    struct Batch
    {
        QList<qint64> keys;            // recipe primary keys, in list order
        QHash<qint64, qsizetype> rows; // primary key -> position in the list
    };

    [[nodiscard]] std::optional<Recipe> convert(const SqliteStatement &row) const;
    std::optional<SqliteError> readSections(const Batch &batch, QList<Recipe> &recipes);
    [[nodiscard]] std::optional<SqliteError> readInstructions(const Batch &batch, bool withImages, QList<Recipe> &recipes);
    std::optional<SqliteError> readCategories(const Batch &batch, QList<Recipe> &recipes);
    [[nodiscard]] std::optional<SqliteError> readThumbnails(const Batch &batch, QList<Recipe> &recipes);

    SqliteDatabase &m_database;
    FreshIdentifiers m_identifiers;
};
