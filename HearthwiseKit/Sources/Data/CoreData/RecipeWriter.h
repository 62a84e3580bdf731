#pragma once

#include "SqliteError.h"

#include "Model/Recipe.h"

#include <QHash>

#include <optional>
#include <variant>

class SqliteDatabase;

// Writes one recipe record into the store inside the caller's transaction. Sections,
// ingredients and steps are written in place by position, so that a record that did
// not change alters no row, and a step keeps its stored picture when pictures are not
// written. Children that the record no longer has are deleted with their pictures,
// never left detached. Pictures follow the picture rule; a picture whose source the
// recipe already holds is reused as stored, without decoding it again.
class RecipeWriter
{
public:
    enum class Mode {
        insertOrUpdate, // the editor: a recipe that is not stored is inserted
        updateOnly,     // row actions: a recipe deleted meanwhile is not brought back
    };

    explicit RecipeWriter(SqliteDatabase &database);

    // The recipe's primary key; absent when `updateOnly` found no stored recipe.
    [[nodiscard]] std::variant<std::optional<qint64>, SqliteError> save(const Recipe &recipe, bool withImages, Mode mode);

    // Makes the recipe with primary key `key` filed in exactly `categories` (and in every
    // smart category), touching nothing else of it. A category that is not stored yet
    // gets a bare row, as a whole-recipe save gives it.
    [[nodiscard]] std::optional<SqliteError> saveCategoryLinks(qint64 key, const QList<RecipeCategory> &categories);

private:
    using Owner = std::pair<const char *, qint64>; // ImageEntity column and its key

    [[nodiscard]] std::variant<qint64, SqliteError> recipeKey(const Recipe &recipe);
    std::optional<SqliteError> writeFields(qint64 key, const Recipe &recipe);
    [[nodiscard]] std::optional<SqliteError> writeSections(qint64 key, const Recipe &recipe);
    std::optional<SqliteError> writeIngredients(qint64 sectionKey, const Recipe::IngredientSection &section);
    [[nodiscard]] std::optional<SqliteError> writeSteps(qint64 key, const Recipe &recipe, bool withImages);
    std::optional<SqliteError> writeCategories(qint64 key, const QList<RecipeCategory> &categories);
    [[nodiscard]] std::optional<SqliteError> writeSmartCategoryLinks(qint64 key);
    std::optional<SqliteError> readStoredPictures(qint64 key);
    [[nodiscard]] std::optional<SqliteError> writePicture(Owner owner, const QString &kind, const std::optional<QByteArray> &source);

    SqliteDatabase &m_database;
    QHash<QByteArray, QByteArray> m_storedByDigest; // the recipe's pictures before this save
};
