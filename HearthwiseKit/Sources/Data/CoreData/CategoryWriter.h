#pragma once

#include "CategoryDelta.h"
#include "SqlValue.h"
#include "SqliteError.h"

#include "Model/RecipeCategory.h"

#include <QList>

#include <functional>
#include <optional>
#include <variant>

class SqliteDatabase;

// Writes category records into the store inside the caller's transaction, touching
// only values that changed, so that an unchanged list leaves nothing to save. Recipe
// links are the recipe writer's; a smart category is linked to every stored recipe.
// A static category keeps only its identifier, type, position and hidden flag: its
// name, colour, picture and rules come from its definition when it is read.
//
// Deleting by a whole list: the list a caller hands back says what it wants, but its
// absences only mean "removed" for categories the caller had in front of it. Another
// program, the cloud or another screen may have added a category after the caller read
// its list; such a category is absent from the list without having been removed. So a
// stored category that is missing from the list is deleted only when `mayDelete`
// answers true for its identifier: the caller's own last read held it. What other
// readers of the same store were handed says nothing about what this caller saw. A
// failed or empty read therefore deletes nothing. Static categories are never deleted, and stored rows that
// do not read as categories are never deleted either.
class CategoryWriter
{
public:
    explicit CategoryWriter(SqliteDatabase &database);

    [[nodiscard]] std::optional<SqliteError> write(const RecipeCategory &category, qint64 index);
    // Makes the stored list match `categories`, each at its position; answers the
    // categories it deleted.
    [[nodiscard]] std::variant<QList<RecipeCategory>, SqliteError> replaceList(const QList<RecipeCategory> &categories,
        const std::function<bool(const QUuid &)> &mayDelete);
    // Applies one screen's changes only (see CategoryDelta); answers the categories it
    // deleted. Created categories already stored are left as they are.
    [[nodiscard]] std::variant<QList<RecipeCategory>, SqliteError> apply(const CategoryDelta &delta);

private:
    [[nodiscard]] std::variant<QList<RecipeCategory>, SqliteError> storedList();
    [[nodiscard]] std::optional<SqliteError> remove(const RecipeCategory &category);
    [[nodiscard]] std::variant<qint64, SqliteError> entityKey(const RecipeCategory &category);
    std::optional<SqliteError> update(qint64 key, const char *column, const SqlValue &value);

    SqliteDatabase &m_database;
};
