#pragma once

#include "SearchableItem.h"

#include "Data/CoreData/SqliteError.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

class SqliteDatabase;

// Says what the search index keeps about a stored object: recipes and categories, as
// their records describe themselves, a recipe also with the names of its categories as
// keywords and its ingredient lines as text. Other objects, and objects that do not
// convert to a record, are not indexed. Reads only; changes nothing in the store.
class SpotlightDelegate
{
public:
    virtual ~SpotlightDelegate() = default;

    // The domain of the items; by default the store's identifier.
    virtual QString domainIdentifier(const QString &storeIdentifier) const;
    // The name of the index; empty for the default one.
    virtual QString indexName() const;

    // The items of these objects of `entityName`, in key order; objects without one are
    // absent. The object URIs are made with `storeIdentifier`.
    [[nodiscard]] std::variant<QList<SearchableItem>, SqliteError> searchableItems(SqliteDatabase &database,
        const QString &storeIdentifier, const QString &entityName, const QList<qint64> &keys) const;

protected:
    virtual bool indexesRecipes() const { return true; }
    virtual bool indexesCategories() const { return true; }

private:
    [[nodiscard]] std::variant<QList<SearchableItem>, SqliteError> recipeItems(SqliteDatabase &database,
        const QString &storeIdentifier, const QList<qint64> &keys) const;
    [[nodiscard]] std::variant<QList<SearchableItem>, SqliteError> categoryItems(SqliteDatabase &database,
        const QString &storeIdentifier, const QList<qint64> &keys) const;
};

// Recipes only, in their own domain: the activity type of a recipe's detail.
class RecipesSpotlightDelegate : public SpotlightDelegate
{
public:
    QString domainIdentifier(const QString &) const override { return QStringLiteral("dev.tolmerin.Hearthwise.RecipeDetail"); }
    QString indexName() const override { return QStringLiteral("recipes-index"); }

protected:
    bool indexesCategories() const override { return false; }
};

// Categories only, in their own domain: the activity type of a category.
class CategoriesSpotlightDelegate : public SpotlightDelegate
{
public:
    QString domainIdentifier(const QString &) const override { return QStringLiteral("dev.tolmerin.Hearthwise.Category"); }
    QString indexName() const override { return QStringLiteral("categories-index"); }

protected:
    bool indexesRecipes() const override { return false; }
};
